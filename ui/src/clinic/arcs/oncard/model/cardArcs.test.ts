import { describe, expect, it } from "vitest";
import {
  arcListedOnCard,
  cardArcCounts,
  cardArcRows,
  cardArcs,
  cardRoleIn,
  plantsButtonLabel,
  questionsButtonLabel,
  type ArcCardRef,
} from "./cardArcs";

const card = (over: Partial<ArcCardRef> = {}): ArcCardRef => ({
  slot: 2,
  stack: null,
  uid: "u2",
  title: "The Letter",
  pov: "Mara",
  chars: ["Mara", "Jon"],
  location: "Harbour",
  ...over,
});

describe("which arcs a card carries", () => {
  it.each([
    ["start by uid", { cardUid: "u2", raisedAt: 7 }, card(), "start"],
    ["end by uid", { endCardUid: "u2" }, card(), "end"],
    ["step by uid", { stageCardUids: ["u9", "u2"], stages: [9, 2] }, card(), "mid"],
    ["a slot alone does not count for a card with a uid", { raisedAt: 2 }, card(), null],
    ["start by slot without a uid", { raisedAt: 2, stackIdx: null }, card({ uid: null }), "start"],
    ["end by slot without a uid", { answeredAt: 2 }, card({ uid: null }), "end"],
    ["a stacked card's slot arc is not the slot card's", { raisedAt: 2, stackIdx: 1 }, card({ uid: null }), null],
    ["stacked card by slot and stack", { raisedAt: 2, stackIdx: 1 }, card({ uid: null, stack: 1 }), "start"],
  ])("%s", (_name, fields, c, role) => {
    expect(cardRoleIn("sq", { id: "q", ...fields }, c)).toBe(role);
  });

  it("lists questions and plants that name the title or the POV, never knowledge", () => {
    const lists = {
      storyQuestions: [
        { id: "q1", text: "Who wrote it?", charNames: ["The Letter"] },
        { id: "q2", text: "Other", charNames: ["Jon"] },
      ],
      plantPayoffs: [{ id: "p1", name: "Key", charNames: ["Mara"] }],
      knowledgeItems: [{ id: "k1", name: "Secret", charNames: ["Mara"] }],
    };
    expect(cardArcCounts(lists, card())).toEqual({ questions: 1, plants: 1, knowledge: 0 });
  });

  it("skips entries that are not records with an id", () => {
    const lists = {
      storyQuestions: [null, "x", { text: "no id", cardUid: "u2" }, { id: "q", cardUid: "u2" }],
      plantPayoffs: [],
      knowledgeItems: [],
    };
    expect(cardArcCounts(lists as never, card()).questions).toBe(1);
  });
});

describe("a card's arc rows", () => {
  it("orders questions by type and marks the answered", () => {
    const rows = cardArcRows(
      "sq",
      [
        { id: "a", text: "Why?", type: "character", cardUid: "u2" },
        { id: "b", text: "Who?", type: "central", endCardUid: "u2", status: "answered" },
        { id: "c", text: "", type: "theme", stageCardUids: ["u2"] },
      ],
      card(),
    );
    expect(rows.map((r) => [r.name, r.detail, r.mark])).toEqual([
      ["Who?", "Central", "✓"],
      ["Untitled question", "Theme", ""],
      ["Why?", "Character", ""],
    ]);
  });

  it("names a plant's role on the card and marks paid off and dropped", () => {
    const rows = cardArcRows(
      "pp",
      [
        { id: "a", name: "Knife", type: "event", endCardUid: "u2", status: "paid-off" },
        { id: "b", name: "Locket", type: "object", cardUid: "u2" },
        { id: "c", name: "Song", type: "phrase", stageCardUids: ["u2"], status: "dropped" },
      ],
      card(),
    );
    expect(rows.map((r) => [r.name, r.detail, r.mark])).toEqual([
      ["Locket", "Object · Planted", ""],
      ["Song", "Phrase · Appears", "–"],
      ["Knife", "Event · Paid Off", "✓"],
    ]);
  });

  it("reads knowledge as introduced, active or resolved", () => {
    const rows = cardArcRows("kn", [{ id: "k", name: "Twin", type: "reveal", stageCardUids: ["u2"] }], card());
    expect(rows[0].detail).toBe("Reveal · Active");
  });
});

describe("the footer's labels", () => {
  it.each([
    [{ questions: 0, plants: 0, knowledge: 0 }, "+ Plant", "+ Question"],
    [{ questions: 1, plants: 1, knowledge: 0 }, "1 Plant", "1 Question"],
    [{ questions: 0, plants: 2, knowledge: 2 }, "2 Plants", "2 Knowledge"],
    [{ questions: 1, plants: 0, knowledge: 1 }, "+ Plant", "2 Questions"],
  ])("%j", (counts, plants, questions) => {
    expect(plantsButtonLabel(counts)).toBe(plants);
    expect(questionsButtonLabel(counts)).toBe(questions);
  });
});

describe("the card index", () => {
  it("finds exactly the arcs the card-level rule lists, in list order", () => {
    const list = Array.from({ length: 60 }, (_, i) => ({
      id: `a${i}`,
      type: ["object", "event", "nope"][i % 3],
      plantedAt: i % 5,
      stackIdx: i % 4 === 0 ? 1 : null,
      cardUid: i % 3 === 0 ? `u${i % 5}` : null,
      appearances: [(i + 1) % 5],
      stageCardUids: i % 2 === 0 ? [`u${(i + 1) % 5}`] : null,
      payoffAt: i % 7 === 0 ? (i + 2) % 5 : null,
      endCardUid: i % 7 === 0 ? `u${(i + 2) % 5}` : null,
      charNames: i % 6 === 0 ? ["Mara"] : i % 9 === 0 ? ["Scene 2"] : null,
    }));
    const cards = [0, 1, 2, 3, 4].flatMap((slot) => [
      card({ slot, uid: `u${slot}`, title: `Scene ${slot}`, pov: slot === 1 ? "Mara" : null }),
      card({ slot, uid: null, title: "", pov: null }),
      card({ slot, uid: null, stack: 1, title: "", pov: null }),
    ]);
    for (const c of cards) {
      expect(cardArcs("pp", list, c).map((a) => a.id)).toEqual(list.filter((a) => arcListedOnCard("pp", a, c)).map((a) => a.id));
    }
  });
});
