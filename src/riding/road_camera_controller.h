#pragma once
// The menu's road camera behind the home screen. Its hooks have no effect of their own.
#include "engine/core/behaviour.h"

class RoadCameraController : public engine::Behaviour {
public:
    void ShowMoto() {}
    void GoMoto() {}
    void HideMoto() {}
};
