#pragma once
// Plays an interface sound through the menu sound player, when the scene has one.
#include "core/audio_type.h"

void playInterfaceSound(AudioType type);
