#pragma once

#include "engine/scene/Component.h"

namespace Tovan {

/// `Util`'s stack of back-key actions: the newest runs when the key is released.
class BackKeys {
public:
    void AddBackKeyFunction(Ref<SceneObject> origin, Action function);
    /// Removes every action of that origin.
    void RemoveBackKey(Ref<SceneObject> origin);

protected:
    void PollBackKey();

private:
    struct BackKeyConfiguration {
        Ref<SceneObject> origin;
        Action action;
    };

    std::vector<BackKeyConfiguration> backKeys;
};

}  // namespace Tovan
