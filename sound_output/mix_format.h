#pragma once

#include <QAudioFormat>

#include <optional>

/// the format the platform mixes every stream of the default output into, where it says so: a
/// stream in it reaches the device as it is, with nothing converted on the way
std::optional<QAudioFormat> mixFormat();
