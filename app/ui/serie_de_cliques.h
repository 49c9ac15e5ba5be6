#pragma once

class QMouseEvent;

/// Runs of clicks on the one mouse of the desktop, such as the two presses of a double click or the three
/// of a triple one. Qt makes only the second press of a run a double click, and the third a plain press
/// again, so a run is told by place and time: each of its presses lies within the double-click distance
/// and interval of the one before, with the same button.
///
/// A run is over once what it was aimed at is gone: its further presses are dropped. Every press that a
/// window is handed is noted here, also one that is then dropped: or the press after it would seem to
/// begin a run of its own.
namespace serieDeCliques {

/// Notes a press. False when it belongs to a run that is over.
bool anota(const QMouseEvent& toque);

/// The run of the last press is over.
void encerra();

} // namespace serieDeCliques
