#include "runs/update_order.h"

#include "core/sound_controller.h"
#include "riding/ai_controller.h"
#include "riding/camera_controller.h"
#include "riding/car_controller.h"
#include "riding/exhaust_controller.h"
#include "riding/input_controller.h"
#include "riding/rider_controller.h"
#include "riding/traffic_controller.h"
#include "runs/extra_life_ui_controller.h"
#include "runs/game_controller.h"
#include "runs/game_over_controller.h"
#include "runs/in_game_controller.h"
#include "runs/level_controller.h"
#include "runs/level_tile.h"
#include "runs/notification_widget.h"
#include "runs/pause_controller.h"

// Each frame of a run: the input is read first, so everything after it sees this frame's keys;
// the run controller settles the run's state (countdown, pause, end) and the road ahead; the bike
// moves on that state, and the traffic moves around the bike, the contacts between them judged
// as each vehicle moves; the cameras follow the bike where it now is; the HUD and the screens show
// the outcome; the sound follows what moved and what crashed. Anything not listed comes last.
engine::UpdateOrder runUpdateOrder() {
    return engine::UpdateOrder{}
        .group<InputController>("input")
        .group<GameController, LevelController, LevelTile>("run controller")
        .group<CarController, RiderController, ExhaustController>("bike")
        .group<TrafficController, AIController>("traffic and contacts")
        .group<CameraController>("cameras")
        .group<InGameController, NotificationWidget, PauseController, ExtraLifeUIController, GameOverController>(
            "HUD and screens")
        .group<SoundController>("sound");
}
