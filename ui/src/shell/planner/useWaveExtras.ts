// What the waveform strip draws beyond the cards' own plan: the measured
// Speed and Demand of the prose in Measured mode, and each scene's dialogue
// with the Dialogue line on. Both are read only while the strip shows them,
// in idle time after the board changed, never inside the key that changed
// it; the readings keep what they read, so only changed notes are read again.

import { useEffect, useMemo, useRef, useState } from "react";
import type { CharacterService } from "../../characters";
import { pageIdle } from "../../clinic/arcs/live";
import { knownNamesOf, measuredWaveSteps, ProseMeasurer } from "../../clinic/arcs/measured/model";
import { dialogueCast, dialogueCells, waveDialogueCells } from "../../clinic/reports/dialogue/model";
import type { Board } from "../../planner/model";
import type { ObjectsStore } from "../../planner/objects";
import type { StripExtras } from "../../planner/waveform";
import type { StripWants } from "../../planner/waveform/view";
import type { DialogueCell, MeasuredSteps } from "../../schedule";

/** What the readings take from the page. */
export interface WaveExtrasSources {
  /** The active board; none while no project is open. */
  board: Board | null;
  /** Every board of the project, for the names the measurement knows. */
  boards(): readonly Board[];
  characters: CharacterService;
  /** The characters' records as the store holds them now: a new one whenever a character or a bio changes. */
  characterRecords: { charBios: Readonly<Record<string, unknown>> };
  objects: ObjectsStore;
}

const NO_STEPS: Readonly<Record<string, MeasuredSteps>> = {};
const NO_CELLS: readonly DialogueCell[] = [];

/** The result of `compute`, worked out in idle time each time it changes; the last one stands until then. */
function useIdleValue<T>(compute: (() => T) | null): T | null {
  const [value, setValue] = useState<T | null>(null);
  useEffect(() => {
    if (!compute) return;
    return pageIdle(() => setValue(() => compute()));
  }, [compute]);
  return compute ? value : null;
}

/** The strip's extras: given whenever the page can supply them (so their buttons show), filled while they show. */
export function useWaveExtras(src: WaveExtrasSources, wants: StripWants): StripExtras {
  const { board, characters, characterRecords, objects } = src;
  const charBios = characterRecords.charBios;
  const boardsRef = useRef(src.boards);
  boardsRef.current = src.boards;
  const measurer = useMemo(() => new ProseMeasurer(), []);

  const measure = useMemo(() => {
    if (!wants.measured || !board) return null;
    return () =>
      measuredWaveSteps(board, measurer, () =>
        knownNamesOf({
          boards: [board, ...boardsRef.current().filter((b) => b.id !== board.id)],
          extraChars: characters.allChars(),
          extraLocations: characters.allLocations(),
          charBios,
          objects: objects.objects().map((o) => ({ name: o.name, aka: o.aka })),
        }),
      );
    // The records stand for the cast and its bios, which the names are taken from.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [wants.measured, board, measurer, characters, characterRecords, objects]);

  const cast = useMemo(
    () => (wants.dialogue ? dialogueCast(characters.allChars(), charBios) : null),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [wants.dialogue, characters, characterRecords],
  );
  const read = useMemo(() => (cast && board ? () => waveDialogueCells(dialogueCells(board, cast).cells) : null), [cast, board]);

  const measured = useIdleValue(measure);
  const dialogue = useIdleValue(read);
  return useMemo(() => ({ measured: measured ?? NO_STEPS, dialogue: dialogue ?? NO_CELLS }), [measured, dialogue]);
}
