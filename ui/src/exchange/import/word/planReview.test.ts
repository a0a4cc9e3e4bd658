import { describe, expect, it } from "vitest";
import type { BeatVersion } from "../../../writer/versions";
import { NOTHING_MATCHES, NO_CHANGES, planReview, shownBeats } from "./planReview";
import { readReview } from "./readReview";
import { ins, r, reviewBoard, reviewDocx, scene, sentSnapshot, type CardSpec } from "./reviewTesting";

const ID = "0a1b2c3d-0000-4000-8000-00000000000a";
const SENT = "<p>The rain fell.</p>";
const card: CardSpec = { beatId: ID, title: "Rain", html: SENT };
// The copy as the editor returned it: one word inserted with tracking on.
const edited = reviewDocx(scene(ID, 1, [r("The rain ") + ins("Ann", r("softly ")) + r("fell.")]), { exportId: "exp-1" });

interface Case {
  live?: Partial<CardSpec>;
  versions?: BeatVersion[];
  sentStage?: string;
  onBoard?: boolean;
  exportId?: boolean;
}

function planOf(c: Case) {
  const board = reviewBoard(c.onBoard === false ? [] : [{ ...card, ...c.live }]);
  const bytes = c.exportId === false ? reviewDocx(scene(ID, 1, [r("The rain ") + ins("Ann", r("softly ")) + r("fell.")])) : edited;
  const [planned] = planReview(readReview(bytes), board, [sentSnapshot("exp-1", [card], c.sentStage)], () => c.versions ?? []);
  return planned.plan;
}

const v = (stage: string, html: string): BeatVersion => ({ ts: 1, label: stage, html, stage });

describe("planning a returned scene", () => {
  it.each<[string, Case, string, string | null, string]>([
    ["unchanged since it was sent", {}, "clean", "draft", "Applies cleanly to Draft 1."],
    [
      "sent as Draft 2 while the card shows Draft 1",
      { sentStage: "draft2", versions: [v("draft2", SENT)], live: { html: "<p>An older text.</p>" } },
      "parked",
      "draft",
      "Applies to Draft 2. This beat is showing Draft 1.",
    ],
    [
      "rewritten by the writer since",
      { live: { html: "<p>The rain stopped.</p>" } },
      "conflict",
      "draft",
      "You have also changed Draft 1 since sending it.",
    ],
    [
      "written past by a later draft",
      { live: { status: "draft2", html: "<p>New text.</p>" }, versions: [v("draft1", SENT)] },
      "superseded",
      "take",
      "Made against Draft 1; you have since written Draft 2.",
    ],
    [
      "sent from a draft since deleted",
      { sentStage: "draft2", live: { html: "<p>Back to the first.</p>" } },
      "superseded",
      "take",
      "Made against Draft 2, which you have since deleted.",
    ],
    ["no longer on the board", { onBoard: false }, "orphaned", null, "This scene is no longer in the project."],
    [
      "from a copy without an export id",
      { exportId: false },
      "unknown",
      null,
      "No record of this export, so which draft it was made from is unknown.",
    ],
  ])("a scene %s", (_what, c, kind, applyAs, note) => {
    const plan = planOf(c);
    expect({ kind: plan.kind, applyAs: plan.applyAs, note: plan.note }).toEqual({ kind, applyAs, note });
    expect(plan.revisions).toBe(1);
  });

  it("marks a scene whose sent text differs from the snapshot as edited without tracking", () => {
    const untracked = reviewDocx(scene(ID, 1, [r("The rain fell hard.")]), { exportId: "exp-1" });
    const [planned] = planReview(readReview(untracked), reviewBoard([card]), [sentSnapshot("exp-1", [card])], () => []);
    expect(planned.plan).toMatchObject({ kind: "clean", untracked: true, revisions: 0 });
    expect(shownBeats([planned])).toMatchObject({ ok: true });
  });

  it.each([
    ["every scene gone", reviewBoard([]), NOTHING_MATCHES],
    ["nothing changed", reviewBoard([card]), NO_CHANGES],
  ])("says why nothing is shown with %s", (_what, board, message) => {
    const same = reviewDocx(scene(ID, 1, [r("The rain fell.")]), { exportId: "exp-1" });
    const planned = planReview(readReview(same), board, [sentSnapshot("exp-1", [card])], () => []);
    expect(shownBeats(planned)).toEqual({ ok: false, message });
  });
});
