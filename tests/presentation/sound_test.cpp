/*
 * Tests the sound service through a speaker that only records gains and plays, and the sounds
 * themselves as raw samples. Start() creates the service and gives it a frame, so whatever it
 * should find, such as the speaker or stored settings, must be in place before. Volumes are given
 * in decibels, while the speaker receives plain factors.
 */
#include <cmath>

#include "content/sounds/effects.h"
#include "content/sounds/music.h"
#include "content/sounds/sound_service.h"
#include "engine/audio/speaker.h"
#include "engine/core/services.h"
#include "engine/scene/templates.h"
#include "presentation/sound/audio.h"
#include "services/settings/settings.h"
#include "support/world_test.h"

namespace vestiq {
namespace {

struct FakeSpeaker : ISpeaker {
    std::vector<float> gains;
    int plays = 0;

    // A voice is known by its place in gains, so SetGain must be given a number that came from
    // here.
    int AddVoice(const Samples& /*samples*/) override {
        gains.push_back(0);
        return static_cast<int>(gains.size()) - 1;
    }
    void Play(int /*voice*/, bool /*loop*/) override { ++plays; }
    void Stop(int /*voice*/) override {}
    void SetGain(int voice, float gain) override { gains[voice] = gain; }
    void SetPaused(bool /*paused*/) override {}
};

float Peak(const Samples& samples) {
    // The projection only decides which sample wins, and max returns it with its sign, so the
    // outer abs is needed. The samples must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float s) { return std::abs(s); }));
}

class Sound : public WorldTest {
protected:
    Ref<Audio> Start() {
        auto audio = Instantiate(SoundService)->Get<Audio>();
        Step();
        return audio;
    }
};

TEST_F(Sound, ARushOfSalesIsHeardAsAFewAndMutingSilencesAll) {
    auto speaker = std::make_shared<FakeSpeaker>();
    Services::Provide<ISpeaker>(speaker);
    auto audio = Start();
    audio->SetEffectsVolume(-20);
    audio->Play("no such sound");
    // exchange also sets the count back to 0, so that the effects below are counted alone. The
    // unknown name has played nothing.
    EXPECT_EQ(std::exchange(speaker->plays, 0), 1) << "the music";
    // One sale a frame for 60 frames comes out as two plays, because repeats in quick succession
    // are dropped.
    for (int frame = 0; frame < 60; ++frame, Step()) audio->Play("customerServed");
    EXPECT_EQ(speaker->plays, 2);
    // -20 decibels is a factor of 10^(-20/20), or 0.1.
    EXPECT_FLOAT_EQ(speaker->gains[1], 0.1f);
    audio->Mute();
    EXPECT_THAT(speaker->gains, testing::Each(0));
}

TEST_F(Sound, VolumesAreStoredOnLeavingAndABadValueIsIgnored) {
    // One value of the wrong type spoils the whole entry: the valid -3 is not taken either, and
    // the music is later stored at its own -6.
    Settings().SetString("audio", R"({"musicVolume": -3, "effectsVolume": "loud"})");
    auto audio = Start();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::StartsWith("Unable to load audio preferences (")));
    audio->SetEffectsVolume(-12);
    // Going to the background is what writes the volumes, so the 0 set afterwards is not stored
    // and Load() brings back -12.
    world.GoToBackground();
    EXPECT_EQ(Settings().GetString("audio"), R"({"musicVolume":-6.0,"effectsVolume":-12.0})");
    audio->SetEffectsVolume(0);
    audio->Load();
    EXPECT_EQ(audio->GetEffectsVolume(), -12);
}

TEST(Sounds, EachIsAudibleAndSoftAndAllTogetherDoNotClip) {
    Samples mix = sounds::Music();
    // Measured before any effect is mixed in. A large step between the last sample and the first
    // would click on every repeat.
    EXPECT_LT(std::abs(mix.front() - mix.back()), 0.02f) << "the loop has a seam";
    for (const sounds::Effect& effect : sounds::Effects()) {
        Samples samples = effect.score.Render();
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.03f), testing::Lt(0.6f))) << effect.name;
        // Each effect starts and ends close to silence, so that it doesn't click.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.002f) << effect.name;
        // Writes into the music's samples, so no effect may be longer than the music.
        for (size_t i = 0; i < samples.size(); ++i) mix[i] += samples[i];
    }
    SoftLimit(mix);
    EXPECT_LE(Peak(mix), 1);
}

}  // namespace
}  // namespace vestiq
