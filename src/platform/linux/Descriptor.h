#pragma once

#include <unistd.h>

namespace velmora {

/// Owns a file descriptor; false when the call that should have given one failed.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (number >= 0) {
            close(number);
        }
    }

    explicit operator bool() const { return number >= 0; }
    int operator*() const { return number; }

private:
    int number;
};

} // namespace velmora
