#pragma once

// The headless runner's new player of the first battle's tutorial: it reads
// each dialogue of the overlay for two seconds and taps it, and presses the
// flying-sword button a second after it shows, through the elements' screen
// centres and injected pointer events (a covered element is not reached).
// Each press is an event line {"type":"press","window":"引导界面","button":…}.
namespace 战斗运行引导 {
// Plays while the battlefield lives.
void 开始();
}  // namespace 战斗运行引导
