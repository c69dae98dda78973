#pragma once
// How the pieces of the settings window hand an operator's action to the model: the window runs
// it on the engine's thread, where the model lives, without waiting.
#include <functional>

namespace zq {

class ModeleReglages;

using ActionReglages = std::function<void(ModeleReglages&)>;
using EnvoiReglages = std::function<void(ActionReglages)>;

} // namespace zq
