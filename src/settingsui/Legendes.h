#pragma once
// The captions of the settings window's controls as designed (cp1252), and which one shows: a
// caption the model sets, such as a game button's state, takes precedence.
#include <QString>
#include <string>

namespace zq {

// The model's caption when it has one, else the design's (empty when the control has none).
QString LegendeControle(const std::string& nom, const std::string& captionModele = {});

} // namespace zq
