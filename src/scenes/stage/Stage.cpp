/*
 * Builds the stage as one "Stage" object and hands back the handles that a match scene uses.
 * BuildStage makes the rooms and floors first, then the camera, then the marker points, which are
 * empty objects that carry just a position and a rotation. The seats and the camera's place share
 * the root's local space, so the facing angles hold wherever the root stands.
 */
#include "scenes/stage/Stage.h"

#include "engine/physics/Collider.h"
#include "scenes/stage/Boards.h"
#include "scenes/stage/Effects.h"
#include "scenes/stage/Rooms.h"

namespace gabblo {
namespace {

constexpr Vec3 eye{0, 3, -8.5f};

Object& AddPoint(Object& parent, std::string name, Vec3 position, Vec3 euler) {
    Object& point = parent.AddChild(std::move(name));
    point.localPosition = position;
    point.localRotation = Euler(euler);
    return point;
}

/// Turned towards the camera.
Object& AddStandPoint(Object& parent, std::string name, Vec3 position) {
    // Only x and z count, so the point stays upright although the eye is higher. For the seat at
    // (-1.15, 0, 1.45), toEye is (1.15, 3, -9.95), a yaw of about 173 degrees.
    const Vec3 toEye = eye - position;
    return AddPoint(parent, std::move(name), position, {0, glm::degrees(std::atan2(toEye.x, toEye.z)), 0});
}

void AddFloor(Object& parent, Vec3 middleOfTop, Vec2 size) {
    BoxCollider& floor = parent.AddChild("Floor").Add<BoxCollider>();
    // The box is 2 high, so its centre lies one unit under the wanted surface.
    floor.center = middleOfTop - worldUp;
    floor.size = {size.x, 2, size.y};
}

}  // namespace

Stage BuildStage(Object& scene) {
    Object& root = scene.AddChild("Stage");
    Stage stage;
    stage.roomNormal = root.Instantiate(BuildShowRoom, "RoomNormal");
    stage.roomHalloween = root.Instantiate(BuildHalloweenRoom, "RoomHalloween");
    stage.roomHalloween->SetActive(false);
    BuildMicrophone(root);
    AddFloor(root, {0, 0, 0.55f}, {12, 6.9f});  // the boards
    AddFloor(root, {0, -1, 0}, {40, 40});       // the hall, for what falls short

    stage.camera = AddPoint(root, "Camera", eye, {14, 0, 0}).Add<Camera>();
    stage.camera->fieldOfView = 32;
    stage.camera->background = Color::Hex(0x1B0E3D);
    stage.pointCamZoom = AddPoint(root, "PointCamZoom", {0, 2.3f, -5.9f}, {12.8f, 0, 0});

    // The row leaves a gap in its middle, where the speaker would hide a face.
    for (const Vec3& position :
         {Vec3(-2.42f, 0, 1.15f), Vec3(-1.15f, 0, 1.45f), Vec3(1.15f, 0, 1.45f), Vec3(2.42f, 0, 1.15f)}) {
        stage.seatPoints.emplace_back(AddStandPoint(root, "Seat", position));
    }
    stage.playerPoint = stage.seatPoints[1];
    // Seat 1 is the player's; the bots take the other inner seat first, then the outer two.
    stage.botPoints = {stage.seatPoints[2], stage.seatPoints[0], stage.seatPoints[3]};
    stage.playerSpawnVS = AddStandPoint(root, "PlayerSpawnVS", {-1.55f, 0, 1.2f});
    stage.spawnPointVS = AddStandPoint(root, "SpawnPointVS", {1.55f, 0, 1.2f});
    stage.speakPoint = AddStandPoint(root, "SpeakPoint", Plan::speakingSpot);
    stage.throwTarget = AddPoint(root, "ThrowTarget", Plan::speakingSpot + worldUp, {});

    // Mirrors x and roll, so the two emitters lean symmetrically.
    for (const float side : {-1.0f, 1.0f}) {
        stage.confetti.emplace_back(
            BuildStageConfetti(AddPoint(root, "Confetti", {2.7f * side, 0, -1.9f}, {0, 0, 32 * side})));
    }
    return stage;
}

}  // namespace gabblo
