/*
 * Checks how an engine starts its services, orders their work within a frame and keeps state of
 * its own. The probes write to one shared journal when they are constructed and when they work, so
 * a test reads the order from it. The fixture clears it before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/object/Component.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"

using namespace platform;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> journal;

// Services named after the phase they work in; each notes its start and every frame's work.
template <FramePhase Phase, char Name>
struct PhaseProbe {
    static constexpr FramePhase kPhase = Phase;
    explicit PhaseProbe(Engine& /*engine*/) { journal.push_back(std::string("start ") + Name); }
    void RunPhase() { journal.push_back(std::string(1, Name)); }
};
using Poller = PhaseProbe<FramePhase::Poll, 'P'>;
using Reader = PhaseProbe<FramePhase::Input, 'I'>;
using Drawer = PhaseProbe<FramePhase::Draw, 'D'>;

// An input-phase service that needs the reader to have worked before it in the same phase.
struct Widgets {
    using Needs = ServiceList<Reader>;
    static constexpr FramePhase kPhase = FramePhase::Input;
    explicit Widgets(Engine& /*engine*/) { journal.push_back("start W"); }
    void RunPhase() { journal.push_back("W"); }
};

struct Updater : Component {
    void Update() override { journal.push_back("Update"); }
};

// Declared ahead because the two types name each other as needs, a cycle that no starting order
// can satisfy.
struct Egg;
struct Hen {
    using Needs = ServiceList<Egg>;
    explicit Hen(Engine& /*engine*/) {}
};
struct Egg {
    using Needs = ServiceList<Hen>;
    explicit Egg(Engine& /*engine*/) {}
};

class EngineServices : public testing_support::EngineFixture {
protected:
    EngineServices() { journal.clear(); }
};

TEST_F(EngineServices, StartInTheirDeclaredOrderNeedsFirstAndWorkInTheirPhasesOfTheFrame) {
    engine().Start<Drawer>();
    engine().Start<Widgets>();
    engine().Start<Poller>();
    // The reader already runs, started as a need of Widgets, so this call must return that same
    // instance.
    EXPECT_EQ(&engine().Start<Reader>(), &engine().Service<Reader>()) << "a started service is started once";
    GameObject::Create("Updates")->AddComponent<Updater>();
    // Drops the start entries, so that only the work of one frame is compared.
    journal.clear();
    Step();
    // The drawer was started first yet works last, because the phase decides. Within the input
    // phase the need comes before its user.
    EXPECT_THAT(journal, ElementsAre("P", "I", "W", "Update", "D"));
}

TEST_F(EngineServices, TheNeedsOfAServiceStartBeforeIt) {
    engine().Start<Widgets>();
    EXPECT_THAT(journal, ElementsAre("start I", "start W"));
}

TEST_F(EngineServices, PerEngineStateNeedsNoStartAndGoesWithItsEngine) {
    engine().Slot<int>() = 7;
    EXPECT_EQ(engine().Slot<int>(), 7);
    Engine next(EngineSettings{}, registry);
    // The other engine's 7 does not carry over: a slot begins at zero in each engine.
    EXPECT_EQ(next.Slot<int>(), 0);
}

using EngineServicesDeathTest = EngineServices;

TEST_F(EngineServicesDeathTest, ProgrammingErrorsStopTheProgramWithTheirCause) {
    EXPECT_DEATH(engine().Service<Drawer>(), "used but never started");
    EXPECT_DEATH(engine().Start<Hen>(), "cycle");
}

// A plain TEST, because the fixture would bring an engine with it.
TEST(EngineCurrentDeathTest, WithoutAnEngineIsAFaultNotANullRead) {
    EXPECT_DEATH(Engine::Current(), "no engine running");
}

}  // namespace
