#pragma once
// Pictures of a bike for the interface (the online card, offers, prizes), rendered off screen
// by a camera of their own far from the rest of the scene.
#include <memory>
#include <string>

#include "core/picture.h"
#include "engine/core/behaviour.h"

namespace engine {
class World;
struct Camera;
}  // namespace engine
class CarController;
struct MultiPlayerCarData;

class MultiPlayerRenderCamera : public engine::Behaviour {
public:
    engine::Object* carPosTransform = nullptr;  // where the bike is placed
    engine::Camera* camOrtho = nullptr;         // off: it renders only on request
    engine::Object* carGO = nullptr;
    CarController* carController = nullptr;

    static MultiPlayerRenderCamera* instance();

    // A record from the server or the player: a model outside the catalogue shows the
    // catalogue's first bike and an option id outside its list option 0. 600 x 570.
    std::shared_ptr<Picture> getCarTexture(const MultiPlayerCarData& carData);
    // A catalogue bike in its first options. 360 x 340.
    std::shared_ptr<Picture> getCarTexture(const std::string& carModel);

    // The stand, its camera and light, below the scene's ground where no other camera looks.
    static MultiPlayerRenderCamera& create(engine::World& world);

    void awake() override;
    void onDestroy() override;

private:
    std::shared_ptr<Picture> render(const std::string& model, int colorID, int decalID, int tireID, int width,
                                    int height, int depthBits);
    static inline MultiPlayerRenderCamera* _instance = nullptr;
};
