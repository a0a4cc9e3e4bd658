// @vitest-environment jsdom
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { CharacterService } from "../../characters";
import * as dialogueModel from "../../clinic/reports/dialogue/model";
import { testRoot } from "../../kit/testing/testRoot";
import { newBoard, type Board } from "../../planner/model";
import type { ObjectsStore } from "../../planner/objects";
import type { StripExtras } from "../../planner/waveform";
import type { StripWants } from "../../planner/waveform/view";
import { useWaveExtras, type WaveExtrasSources } from "./useWaveExtras";

// Every dialogue reading of a board goes through this one function; the spy counts them.
vi.mock("../../clinic/reports/dialogue/model", async (original) => {
  const real = await original<typeof dialogueModel>();
  return { ...real, dialogueCells: vi.fn(real.dialogueCells) };
});

const t = testRoot();
beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

const words = (n: number, each: number) => `<p>${Array.from({ length: n }, () => `${"word ".repeat(each - 1)}word.`).join(" ")}</p>`;

function board(notes: string[]): Board {
  return {
    ...newBoard("B", notes.length, () => "b"),
    writingStyle: "book",
    slotIds: notes.map(() => 1),
    slotUids: notes.map((_, i) => `u${i}`),
    notes,
  };
}

const characters = { allChars: () => ["Mara"], allLocations: () => [] } as unknown as CharacterService;
const objects = { objects: () => [] } as unknown as ObjectsStore;
// As the character store gives it: the same object until a character or a bio changes.
const records = { charBios: {} };

let shown: StripExtras = {};
function Probe({ b, wants }: { b: Board; wants: StripWants }) {
  const src: WaveExtrasSources = { board: b, boards: () => [b], characters, characterRecords: records, objects };
  shown = useWaveExtras(src, wants);
  return null;
}

describe("the waveform's extras", () => {
  it("reads the board only while a line that needs it shows, and only once the page is idle", async () => {
    const cells = vi.mocked(dialogueModel.dialogueCells);
    cells.mockClear();
    const b = board([`<p>“Go,” said Mara.</p>${words(4, 10)}`, words(2, 20), words(4, 10)]);
    act(() => t.root.render(<Probe b={b} wants={{ measured: false, dialogue: false }} />));
    await act(() => vi.advanceTimersByTimeAsync(1000));
    expect(cells).not.toHaveBeenCalled();
    // Given empty, so the strip still offers both buttons.
    expect(shown).toEqual({ measured: {}, dialogue: [] });

    act(() => t.root.render(<Probe b={b} wants={{ measured: true, dialogue: true }} />));
    expect(cells).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(1000));
    expect(cells).toHaveBeenCalledTimes(1);
    expect(shown.measured).toMatchObject({ u1: { speed: 1 }, u2: { speed: 3 } });
    expect(shown.dialogue?.[0]).toMatchObject({ dialogue: 1, bySpeaker: { Mara: { certain: 1, likely: 0 } } });

    // The same board asks for no second reading.
    act(() => t.root.render(<Probe b={b} wants={{ measured: true, dialogue: true }} />));
    await act(() => vi.advanceTimersByTimeAsync(1000));
    expect(cells).toHaveBeenCalledTimes(1);
  });
});
