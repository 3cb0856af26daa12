#pragma once

namespace velmora {

/// A plain object that is made on first use and lasts for the run.
template <class T>
class SingletonClass {
public:
    static T& Instance()
    {
        static T instance;
        return instance;
    }
};

/// A service that is started once, before the first scene.
class IService {
public:
    virtual ~IService() = default;

    virtual void Init() = 0;
};

} // namespace velmora
