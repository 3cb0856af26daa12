#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class Text;

class LocalizeBehaviour : public Component {
public:
    virtual void OnLocalize() = 0;
};

class RefreshableBehaviour : public Component {
public:
    virtual void OnRefresh() = 0;
};

/// Keeps its object's text translated, from its first frame and at each later enabling.
class UILocalize : public LocalizeBehaviour {
public:
    /// Left empty, the text that is shown at first serves as the key.
    std::string key;

    /// Goes through the input field when the text is one's. An empty value changes nothing.
    void SetValue(const std::string& value);
    void OnLocalize() override;

protected:
    virtual std::string Styled(const std::string& text) const { return text; }
    void OnEnable() override;
    void Start() override;

private:
    bool mStarted = false;
};

class UILocalizeFirstUpper : public UILocalize {
protected:
    std::string Styled(const std::string& text) const override;
};

class UILocalizeToUpper : public UILocalize {
protected:
    std::string Styled(const std::string& text) const override;
};

/// Shows a translated text and a number, as in "Level 3".
class UILocalizeWithNumber : public Component {
public:
    Ref<Text> txtText;
    std::string key;
    int number = 0;

    void OnLocalize();

protected:
    void OnEnable() override { OnLocalize(); }
    void Start() override { OnLocalize(); }
};

} // namespace velmora
