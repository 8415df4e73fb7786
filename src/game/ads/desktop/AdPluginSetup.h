#pragma once
// Which platform side the ad bridge gets on desktop, from the setting "ads":
//   "instant"  DefaultWrapper: every command answered on the next frame (the default; headless runs)
//   "overlay"  OverlayAdPlugin: simulated ads drawn over the game, with a close button
//   "nofill"   NoFillAdPlugin: every load answered by its fail message
// The overlay draws on an engine canvas, so it works headless too (screenshots, automation).
#include "platform/settings/Settings.h"

// Call once at start-up, before the first ad call; a bridge that already exists switches too.
void InstallAdPlugin(platform::AdsMode mode);
// The mode of the settings in force (platform::Services), "instant" without settings.
void InstallAdPluginFromSettings();
