/*
 * Plays the download window as a user would, tapping its controls and reading progress from the
 * button labels. Caption reads one label and Download carries one item from loading to done. The
 * tests then relaunch, so what they find afterwards comes from stored preferences.
 */
#include <gtest/gtest.h>

#include "engine/core/preferences.h"
#include "engine/ui/text.h"
#include "sandbox/services/preference_keys.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

std::string Caption(Driver& play, const std::string& item, const std::string& button) {
    return play.game().FindObject(item + " DownloadContent")->Find(button + "/Label")->Get<Text>()->text();
}

void Download(Driver& play, const std::string& item) {
    play.Tap(item + " DownloadContent/Download");
    play.Wait(0.9f);
    EXPECT_EQ(Caption(play, item, "Download"), "LOADING...");
    // The download must still be loading after 0.9 s and be done no later than 4.1 s after the
    // tap.
    EXPECT_TRUE(play.WaitUntil([&] { return Caption(play, item, "Download") == "DOWNLOADED"; }, 3.2f));
}

TEST(Downloads, WhatIsPaidForAndDownloadedInTheMenuIsInTheNextMapForGood) {
    PlayedSandbox play;
    EXPECT_FALSE(play.sandbox().EntryOf("Jet").activeSelf());
    play.Load("Menu");
    play.Tap("Downloads");
    // The label is read before each tap, so the third tap, made at 2/3, completes the payment.
    for (const char* count : {"0/3", "1/3", "2/3"}) {
        EXPECT_EQ(Caption(play, "Jet", "Watch"), count);
        play.Tap("Jet DownloadContent/Watch");
    }
    Download(play, "Jet");
    // This one is left unfinished.
    play.Tap("Cinder DownloadContent/Download");

    // Cinder is still loading at this point, so the relaunch must keep Jet's finished download
    // only.
    play.Relaunch();
    play.Load(PlayedSandbox::kSceneName);
    EXPECT_TRUE(play.sandbox().EntryOf("Jet").activeSelf());
    EXPECT_FALSE(play.sandbox().EntryOf("Cinder").activeSelf());
    play.Tap("Downloads");
    EXPECT_EQ(Caption(play, "Jet", "Download"), "DOWNLOADED");
    EXPECT_FALSE(play.CanReach("Jet DownloadContent/Download"));

    Download(play, "Cinder");
    play.Tap("Close");
    play.Tap("Spawn");
    play.Tap("EnemiesTab");
    // This download finishes inside the map, and its entry is used without loading the map again.
    play.Tap("CinderEntry");
}

TEST(Downloads, ACountOfVideosBelowNoughtStartsFromNought) {
    PlayedSandbox play;
    play.game().prefs().SetInt(keys::VideosWatched("Jet"), -5);
    play.Load("Menu");
    play.Tap("Downloads");
    EXPECT_EQ(Caption(play, "Jet", "Watch"), "0/3");
    play.Tap("Jet DownloadContent/Watch");
    // Counting on from -5 would take six taps to reach 1.
    EXPECT_EQ(Caption(play, "Jet", "Watch"), "1/3");
}

}  // namespace
}  // namespace rubble
