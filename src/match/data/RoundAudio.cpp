/*
 * Loads a round's sample with its bot clips, icon and name. Load requests every clip before it
 * awaits the first, sorts the results, and moves the finished round into the object in one step.
 * Until then the getters show the released state.
 */
#include "match/data/RoundAudio.h"

#include <span>

#include "base/Log.h"
#include "base/Text.h"

namespace gabblo {
namespace {

AudioClipPtr GetLoadedClip(const AssetHandle<AudioClip>& handle) {
    if (!handle.Result()) Log::Warning("RoundAudio: tải clip thất bại. {}", handle.Error());
    return handle.Result();
}

}  // namespace

Task<> RoundAudio::Load(std::string sampleRef, const SoundSampleDatabase* database) {
    Release();
    if (sampleRef.empty()) {
        Log::Warning("RoundAudio: the sample has no valid reference.");
        co_return;
    }

    // Gathered in the task itself, so that cancelling it releases everything.
    RoundAudio round;
    round.handles.push_back(Assets::Load<AudioClip>(sampleRef));
    if (const SoundSampleEntry* entry = database ? database->GetEntry(sampleRef) : nullptr) {
        round.icon = entry->icon;
        if (!Text::IsBlank(entry->displayName)) round.displayName = entry->displayName;
        for (const std::string& key : entry->botClipRefs) {
            if (!key.empty()) round.handles.push_back(Assets::Load<AudioClip>(key));
        }
    }
    for (const auto& handle : round.handles) co_await handle;

    round.sample = GetLoadedClip(round.handles.front());
    // Relies on the sample's handle having been pushed first. If one of three bot clips fails,
    // botClips holds two, so its positions need not match those in botClipRefs.
    for (const auto& handle : std::span(round.handles).subspan(1)) {
        if (AudioClipPtr clip = GetLoadedClip(handle)) round.botClips.push_back(std::move(clip));
    }
    *this = std::move(round);
}

}  // namespace gabblo
