import { describe, expect, it } from "vitest";
import { newBoard, type Board } from "../../../../planner/model";
import { dialogueCells } from "./cells";
import type { CastEntry } from "./types";
import { waveDialogueCells } from "./waveCells";

const cast: CastEntry[] = [
  { name: "Mara Quell", aliases: [], pronoun: "she" },
  { name: "Tomas", aliases: [], pronoun: "he" },
];

function board(fields: Partial<Board>): Board {
  return { ...newBoard("B", fields.slotIds?.length ?? 1, () => "b"), ...fields } as Board;
}

describe("the waveform's dialogue cells", () => {
  it("keeps each slot's words and speakers, an empty slot unread and a wordless card unmeasured", () => {
    const b = board({
      writingStyle: "book",
      slotIds: [1, null, 1, 1],
      titles: ["The ferry", null, null, "Silence"],
      notes: [
        "<p>“We cross at dawn,” said Mara.</p><p>“Not in this fog,” Tomas said.</p><p>The boat rocked.</p>",
        null,
        "",
        "<p>Rain on the water.</p>",
      ],
      sceneChars: [["Mara Quell", "Tomas"], null, [], []],
    });
    const cells = waveDialogueCells(dialogueCells(b, cast).cells);
    expect(cells[1]).toBe("na");
    expect(cells[2]).toBeNull();
    const ferry = cells[0];
    expect(ferry).toMatchObject({ title: "The ferry", dialogue: 8, unattributed: 0, strangers: {} });
    expect(ferry && ferry !== "na" ? ferry.bySpeaker : null).toEqual({
      "Mara Quell": { certain: 4, likely: 0 },
      Tomas: { certain: 4, likely: 0 },
    });
    expect(cells[3]).toMatchObject({ title: "Silence", dialogue: 0, bySpeaker: {} });
  });
});
