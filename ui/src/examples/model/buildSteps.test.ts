import { describe, expect, it } from "vitest";
import { BLANK_SCENE_CARD, withAllFields, type Board } from "../../planner/model";
import { attachDemoObjects, demoBoard, tagDemoBeatPhrases, tagDemoPhrases } from "./buildSteps";
import type { StoryExample } from "./storyExample";

// Two slots: the first with prose and one stacked beat, the second empty.
function board(): Board {
  return withAllFields({
    id: "b1",
    name: "Board",
    slotIds: [BLANK_SCENE_CARD, BLANK_SCENE_CARD],
    notes: ["The lamp was out. The lamp was cold.\n\nShe waited by the door.", null],
    slotStacks: [[BLANK_SCENE_CARD], null],
    stackNotes: [["<p>A key of glass lay on the bench.</p>"], null],
  });
}

function story(extra: Partial<StoryExample> = {}): StoryExample {
  return { title: "Sample", medium: "Books", description: "", planners: [board()], values: {}, ...extra };
}

describe("build steps refuse inconsistent data, naming the step and the place", () => {
  it.each<[string, () => unknown, string]>([
    ["an unknown story", () => demoBoard([story()], "Other", "b1"), "demoBoard: no story titled Other"],
    ["an unknown board", () => demoBoard([story()], "Sample", "b9"), "demoBoard: Sample has no board b9"],
    [
      "a phrase found twice",
      () => tagDemoPhrases(board(), [{ slot: 0, noteId: "n1", phrase: "The lamp was", type: "note" }]),
      "tagDemoPhrases: b1 slot 0 phrase found 2 times: The lamp was",
    ],
    [
      "a phrase not there",
      () => tagDemoPhrases(board(), [{ slot: 0, noteId: "n1", phrase: "a window", type: "note" }]),
      "tagDemoPhrases: b1 slot 0 phrase not found: a window",
    ],
    [
      "a slot without prose",
      () => tagDemoPhrases(board(), [{ slot: 1, noteId: "n1", phrase: "x", type: "note" }]),
      "tagDemoPhrases: b1 slot 1 has no prose",
    ],
    [
      "a beat phrase with markup",
      () => tagDemoBeatPhrases(board(), [{ slot: 0, beat: 0, noteId: "n1", phrase: "<p>A key", type: "sq" }]),
      "tagDemoBeatPhrases: phrase contains markup: <p>A key",
    ],
    [
      "a beat that is not there",
      () => tagDemoBeatPhrases(board(), [{ slot: 0, beat: 3, noteId: "n1", phrase: "key", type: "sq" }]),
      "tagDemoBeatPhrases: b1 0.3 has no prose",
    ],
    [
      "objects over other objects",
      () => attachDemoObjects([story({ values: { objects: [{ id: "o-old" }] } })], "Sample", [{ id: "o-new" }]),
      "attachDemoObjects: Sample already has objects",
    ],
  ])("%s", (_, run, message) => {
    expect(run).toThrow(message);
  });

  it("cuts a long phrase to its first 60 characters in the message", () => {
    const phrase = "x".repeat(80);
    expect(() => tagDemoPhrases(board(), [{ slot: 0, noteId: "n1", phrase, type: "note" }])).toThrow(`not found: ${"x".repeat(60)}`);
    expect(() => tagDemoPhrases(board(), [{ slot: 0, noteId: "n1", phrase, type: "note" }])).not.toThrow("x".repeat(61));
  });
});

describe("tagging a phrase", () => {
  it("writes plain prose as paragraphs and wraps the phrase in a marker with its label and ink", () => {
    const b = tagDemoPhrases(board(), [{ slot: 0, noteId: "pp-1", phrase: "by the door", type: "plant", label: 'The "door"' }]);
    expect(b.notes?.[0]).toBe(
      '<p>The lamp was out. The lamp was cold.</p>\n<p>She waited <span class="beat-marker bm-plant" data-bm-type="plant" data-bm-id="pp-1" ' +
        'data-bm-label="The &quot;door&quot;" data-bm-color="rgb(13, 148, 136)" data-bm-iid="bm-pp-1">by the door</span>.</p>',
    );
  });

  it("skips a phrase whose note is marked already", () => {
    const once = tagDemoPhrases(board(), [{ slot: 0, noteId: "n1", phrase: "by the door", type: "note" }]);
    const twice = tagDemoPhrases(once, [{ slot: 0, noteId: "n1", phrase: "She waited", type: "note" }]);
    expect(twice.notes?.[0]).toBe(once.notes?.[0]);
  });

  it("marks a stacked beat's prose in place", () => {
    const b = tagDemoBeatPhrases(board(), [{ slot: 0, beat: 0, noteId: "sq-1", phrase: "glass", type: "sq" }]);
    expect((b.stackNotes as string[][])[0][0]).toContain('data-bm-id="sq-1" data-bm-label="Story question"');
  });
});
