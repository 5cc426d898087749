/*
 * Checks how a camera turns screen pixels into world rays and back, and the view matrix, viewport
 * rectangle and choice of main camera that go with it. The fixture registers the render
 * components, a helper puts a camera on a new tagged object, and the tests then change its
 * transform and lens fields between calls. The expected numbers rest on a 1280 by 720 screen and a
 * default vertical field of view of 60 degrees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponents.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Half of 1280 by 720. Screen y counts upwards from the bottom edge, so y 720 is the top.
constexpr glm::vec2 kCentre{640, 360};

// Compares by distance, so one tolerance covers all three axes together, and a NaN in any
// component fails because NaN is never less than the limit.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class Cameras : public testing_support::EngineFixture {
protected:
    Cameras() { RegisterRenderComponents(registry); }

    // The default tag makes the new camera a candidate for Camera::main(). Angles are in degrees.
    static Camera* MakeCamera(glm::vec3 position, glm::vec3 euler, std::string tag = "MainCamera") {
        GameObject* object = GameObject::Create("Camera");
        object->SetTag(std::move(tag));
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }
};

}  // namespace

TEST_F(Cameras, TheRayThroughTheScreenCentreFollowsTheCamera) {
    struct Case {
        glm::vec3 position;
        glm::vec3 euler;
    };
    const Case cases[] = {{{0, 0, 0}, {0, 0, 0}},
                          {{3, 2, -5}, {0, 90, 0}},
                          {{0, 10, 0}, {90, 0, 0}},
                          {{1, 2, 3}, {20, -45, 10}}};
    // One camera goes through all the poses, so a ray still based on an earlier pose would fail.
    // At yaw 90 forward is +X, which puts the second origin at (3, 2, -5) plus nearClipPlane along
    // x.
    Camera* camera = MakeCamera({}, {});
    for (const Case& c : cases) {
        camera->transform().SetPosition(c.position);
        camera->transform().SetEulerAngles(c.euler);
        const Ray ray = camera->ScreenPointToRay(kCentre);
        const glm::vec3 forward = camera->transform().forward();
        ExpectNear(ray.direction, forward, "direction");
        ExpectNear(ray.origin, c.position + forward * camera->nearClipPlane, "origin on the near plane");
    }
}

TEST_F(Cameras, APointAheadAndToTheRightLandsRightOfCentre) {
    Camera* camera = MakeCamera({}, {});
    const glm::vec3 ahead = camera->WorldToScreenPoint({2, 0, 10});
    EXPECT_GT(ahead.x, kCentre.x + 1);
    EXPECT_NEAR(ahead.y, kCentre.y, 1e-3);
    // Depth is measured along forward, not straight to the point: that distance would be √104,
    // about 10.2.
    EXPECT_NEAR(ahead.z, 10, 1e-4) << "depth is the distance ahead";
    EXPECT_GT(camera->WorldToScreenPoint({0, 2, 10}).y, kCentre.y + 1) << "screen y goes up";
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -10}).z, 0) << "behind the camera";

    // Turned to look along +X, the camera's right is -Z.
    camera->transform().SetPosition({5, 1, 5});
    camera->transform().SetEulerAngles({0, 90, 0});
    // Again 10 ahead and 2 to the right, written in the turned camera's axes.
    const glm::vec3 right = camera->WorldToScreenPoint(glm::vec3(5, 1, 5) + glm::vec3(10, 0, -2));
    EXPECT_GT(right.x, kCentre.x + 1);
    EXPECT_NEAR(right.y, kCentre.y, 1e-3);
}

TEST_F(Cameras, OffCentreRaysSpanTheFrustumAndComeBackToTheirPixel) {
    Camera* camera = MakeCamera({1, 2, 3}, {15, 30, 0});
    const Ray edge = camera->ScreenPointToRay({1280, 360});
    // The aspect ratio scales the tangent, not the angle: tan 30° × 16/9 is about 1.026, so the
    // half width is about 45.7 degrees, where scaling the angle would give 53.3.
    const float halfWidth = std::atan(std::tan(glm::radians(30.0f)) * 1280.0f / 720.0f);
    EXPECT_NEAR(std::acos(glm::dot(edge.direction, camera->transform().forward())), halfWidth, 1e-4);
    // The angle alone would be the same at the left edge; the sign along right settles the side.
    EXPECT_GT(glm::dot(edge.direction, camera->transform().right()), 0.0f);
    const Ray top = camera->ScreenPointToRay({640, 720});
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top.direction, camera->transform().forward()))), 30.0f, 1e-2);
    EXPECT_GT(glm::dot(top.direction, camera->transform().up()), 0.0f);

    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        for (glm::vec2 pixel : {glm::vec2(0, 0), glm::vec2(1280, 720), glm::vec2(100, 600)}) {
            const glm::vec3 back = camera->WorldToScreenPoint(camera->ScreenPointToRay(pixel).GetPoint(7.0f));
            EXPECT_NEAR(back.x, pixel.x, 0.05) << orthographic;
            EXPECT_NEAR(back.y, pixel.y, 0.05) << orthographic;
        }
    }
    // The loop above ends with the camera orthographic, and this ray depends on that.
    const Ray flat = camera->ScreenPointToRay({1280, 360});
    ExpectNear(flat.direction, camera->transform().forward(), "orthographic rays are parallel");
    // orthographicSize is half the view's height, so times 16/9 it gives half the width.
    // Projecting onto right drops the near plane offset, which lies along forward.
    EXPECT_NEAR(glm::dot(flat.origin - glm::vec3(1, 2, 3), camera->transform().right()),
                camera->orthographicSize * 1280.0f / 720.0f, 1e-3);
}

TEST_F(Cameras, ViewMatrixIsTheLeftHandedLookAt) {
    Camera* camera = MakeCamera({1, 2, 3}, {});
    camera->transform().LookAt({4, 0, 8});
    const glm::mat4 expected = glm::lookAtLH(glm::vec3(1, 2, 3), glm::vec3(4, 0, 8), glm::vec3(0, 1, 0));
    const glm::mat4 view = camera->ViewMatrix();
    for (int column = 0; column < 4; ++column) {
        // GLM indexes the column first. A right-handed look-at would differ in the sign of its x
        // and z rows.
        for (int row = 0; row < 4; ++row)
            EXPECT_NEAR(view[column][row], expected[column][row], 1e-5) << column << row;
    }
}

TEST_F(Cameras, AViewportIsItsPartOfTheScreen) {
    Camera* camera = MakeCamera({}, {});
    // Left, bottom, width and height as fractions of the screen: the right half starts at pixel
    // 640, is 640 wide and has its centre at x 960.
    camera->viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    EXPECT_EQ(camera->pixelRect(), glm::vec4(640, 0, 640, 720));
    ExpectNear(camera->ScreenPointToRay({960, 360}).direction, {0, 0, 1}, "the viewport's own centre");
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 10}).x, 960, 1e-3);
}

TEST_F(Cameras, MainIsTheFirstEnabledCameraOnAnActiveTaggedObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera({}, {}, "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* disabled = MakeCamera({}, {});
    disabled->SetEnabled(false);
    Camera* hidden = MakeCamera({}, {});
    hidden->gameObject()->SetActive(false);
    Camera* second = MakeCamera({}, {});
    EXPECT_EQ(Camera::main(), second);
    // Creation order decides, not the order of enabling: this camera was made before the second
    // one and takes over again.
    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::main(), disabled);
}

TEST_F(Cameras, LoadsFromASceneAndStandsInForAnUnusableLens) {
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(
        R"({"objects": [{"id": "Eye", "name": "Eye", "tag": "MainCamera", "position": [0, 10, -10],
        "components": [{"type": "Camera", "fields": {"fieldOfView": 0, "nearClipPlane": 1, "farClipPlane": 0.5,
        "orthographic": false, "orthographicSize": 3, "viewport": [0, 0, 1, 1]}}]}]})"));
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->fieldOfView, 0.0f);
    EXPECT_EQ(camera->orthographicSize, 3.0f);
    const Ray ray = camera->ScreenPointToRay({0, 0});
    // A second ray with the same lens, so that the count below shows the message is not repeated.
    camera->ScreenPointToRay({10, 10});
    EXPECT_TRUE(std::isfinite(ray.direction.x) && std::isfinite(ray.origin.y));
    EXPECT_EQ(log.Count("Camera on 'Eye': unusable fieldOfView 0, farClipPlane 0.5;"), 1);
}
