// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { planReview } from "../word/planReview";
import { readReview } from "../word/readReview";
import { commentsXml, ins, r, reviewBoard, reviewDocx, scene, sentSnapshot, type CardSpec } from "../word/reviewTesting";
import { sceneDiff } from "../word/sceneDiff";
import type { EditorialState, SceneChoice } from "../word/wordRevisionFlow";
import { EditorialChangesView } from "./EditorialChangesView";

const t = testRoot();
const A = "0a1b2c3d-0000-4000-8000-00000000000a";
const GONE = "0a1b2c3d-0000-4000-8000-00000000000f";
const cards: CardSpec[] = [{ beatId: A, title: "Harbour", html: "<p>The ship left.</p>" }];

function stateOf(choices: SceneChoice[], confirming = false): EditorialState {
  const body =
    scene(A, 1, [
      r("The ship ") +
        '<w:commentRangeStart w:id="3"/>' +
        ins("Ann Bright", r("quietly ", { i: true })) +
        '<w:commentRangeEnd w:id="3"/>' +
        r("left."),
    ]) + scene(GONE, 2, [ins("Ann Bright", r("Lost text."))]);
  const review = readReview(
    reviewDocx(body, { exportId: "exp-1", comments: commentsXml([{ id: "3", author: "Cal Dunn", text: "Nice." }]) }),
  );
  const planned = planReview(review, reviewBoard(cards), [sentSnapshot("exp-1", cards)], () => []);
  return {
    scenes: planned.map((p, k) => ({ planned: p, diff: sceneDiff(p), choice: choices[k] ?? null })),
    authors: review.authors,
    selected: 0,
    confirming,
    applying: false,
    savingAs: false,
  };
}

function mount(state: EditorialState) {
  const on = { accept: vi.fn(), apply: vi.fn(), select: vi.fn() };
  act(() =>
    t.root.render(
      <EditorialChangesView
        state={state}
        onSelect={on.select}
        onAccept={on.accept}
        onSkip={() => {}}
        onAskApply={() => {}}
        onCancelApply={() => {}}
        onApply={on.apply}
        onClose={() => {}}
      />,
    ),
  );
  return on;
}

const doc = () => t.host.ownerDocument;
const button = (label: string) => [...doc().querySelectorAll("button")].find((b) => b.textContent === label);

describe("the editorial changes view", () => {
  it("shows the scenes, the insertion with its author and look, and the comment on its anchor", () => {
    const on = mount(stateOf([]));
    expect(doc().querySelector(".qm-edchanges-summary")?.textContent).toBe(
      "2 scenes came back from Ann Bright and Cal Dunn · 0 of 2 reviewed",
    );
    expect([...doc().querySelectorAll(".qm-edchanges-state")].map((e) => e.textContent)).toEqual(["Ready", "Scene gone"]);
    const inserted = doc().querySelector(".qm-edchanges-ins")!;
    expect([inserted.textContent, inserted.getAttribute("title"), inserted.querySelector("em") !== null]).toEqual([
      "quietly ",
      "Inserted by Ann Bright",
      true,
    ]);
    expect(doc().querySelector(".qm-edchanges-comments")?.textContent).toBe("Cal DunnNice.on “quietly”");
    expect(doc().querySelector(".qm-edchanges-foot")?.textContent).toContain(
      "Accepting marks a scene. Nothing is written until you apply.",
    );
    act(() => button("Accept into Draft 2")!.click());
    expect(on.accept).toHaveBeenCalledTimes(1);
  });

  it("marks an accepted scene, counts it in the footer and asks before writing", () => {
    const on = mount(stateOf(["accepted"], true));
    expect(button("Accepted ✓")).toBeDefined();
    expect(doc().querySelector(".qm-edchanges-foot span")?.textContent).toBe("1 scene accepted, not yet written");
    expect(button("Not yet")).toBeDefined();
    act(() => button("Write 1 into the book")!.click());
    expect(on.apply).toHaveBeenCalledTimes(1);
  });

  it("shows the blurb instead of the buttons for a scene that cannot be applied", () => {
    mount({ ...stateOf([]), selected: 1 });
    expect(doc().querySelector(".qm-edchanges-blurb")?.textContent).toBe("This scene is no longer in the project.");
    expect(button("Skip")).toBeUndefined();
  });
});
