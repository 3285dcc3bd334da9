#pragma once

// The headless runner's player of the second dungeon: each turn it drags
// every wave token onto a slot of its level or a free slot, then presses
// fire, through the HUD's elements' screen centres and injected pointer
// events (a covered element is not reached). Each press is an event line
// {"type":"press","window":"战场Ui","button":…}.
namespace 战斗运行副本2 {
// Plays while the battlefield of the second dungeon lives.
void 开始();
}  // namespace 战斗运行副本2
