import { describe, expect, it } from "vitest";
import {
  addCluster,
  addMoment,
  addRelationship,
  deleteMoment,
  flipped,
  groupFormReady,
  momentDeleteAsks,
  placeMoment,
  relationshipFromForm,
  setCharTitle,
  setMomentText,
  setRelationshipArc,
  setRelationshipLabel,
  setRelationshipMembers,
  setRelationshipType,
  toggleMomentColour,
  unlinkMoment,
  updateCluster,
  type RelationshipForm,
} from "./relationshipEdits";
import { emptyRelTree, type CharRelTree, type Relationship } from "./relTreeRecord";
import { countingIds } from "./testIds";

const form: RelationshipForm = {
  chars: ["Anne", "Bob"],
  label: "",
  type: "other",
  customTypeLabel: "",
  arcStart: "",
  arcEnd: "",
  directed: false,
};

describe("relationshipFromForm", () => {
  it("stores a label typed with a tag without the tag", () => {
    expect(relationshipFromForm({ ...form, label: "Old <b>friends</b>" }, countingIds())?.label).toBe("Old friends");
  });

  it("defaults the label to the names and leaves blank parts out", () => {
    expect(relationshipFromForm(form, countingIds())).toEqual({ id: "new1", chars: ["Anne", "Bob"], label: "Anne, Bob", type: "other" });
  });

  it("keeps the custom type only for other, trimmed arc ends, and one way only for two", () => {
    const two = relationshipFromForm(
      { ...form, customTypeLabel: " Rivals in love ", arcStart: " Strangers ", arcEnd: "Allies", directed: true },
      countingIds(),
    );
    expect(two).toMatchObject({ customTypeLabel: "Rivals in love", arcStart: "Strangers", arcEnd: "Allies", directed: true });
    const three = relationshipFromForm(
      { ...form, chars: ["Anne", "Bob", "Cy"], type: "mentor", customTypeLabel: "x", directed: true },
      countingIds(),
    );
    expect(three).not.toHaveProperty("customTypeLabel");
    expect(three).not.toHaveProperty("directed");
  });

  it("needs two different characters", () => {
    expect(relationshipFromForm({ ...form, chars: ["Anne", "Anne"] }, countingIds())).toBeNull();
  });

  it("flips the two of a one-way relationship", () => {
    expect(flipped(["Anne", "Bob"])).toEqual(["Bob", "Anne"]);
  });
});

describe("editing a relationship", () => {
  const rel: Relationship = { id: "r", chars: ["Anne", "Bob"], label: "Rivals", type: "other", customTypeLabel: "Rivals", directed: true };
  const tree: CharRelTree = addRelationship(emptyRelTree(), rel);
  const only = (t: CharRelTree) => t.relationships[0];

  it.each([
    ["a blank label gives back the names", setRelationshipLabel(tree, "r", "  "), { label: "Anne, Bob" }],
    ["a label is one line", setRelationshipLabel(tree, "r", "Old\nfoes"), { label: "Old foes" }],
    ["an arc end is stored trimmed", setRelationshipArc(tree, "r", "arcEnd", " Allies "), { arcEnd: "Allies" }],
  ])("%s", (_, next, want) => {
    expect(only(next)).toMatchObject(want);
  });

  it("drops the custom type with another type", () => {
    expect(only(setRelationshipType(tree, "r", "romantic"))).not.toHaveProperty("customTypeLabel");
    expect(only(setRelationshipType(tree, "r", "other", "Frenemies")).customTypeLabel).toBe("Frenemies");
  });

  it("removing a member from two does nothing; a third member ends one way only", () => {
    expect(setRelationshipMembers(tree, "r", ["Anne"])).toBe(tree);
    const three = only(setRelationshipMembers(tree, "r", ["Anne", "Bob", "Cy"]));
    expect(three.chars).toEqual(["Anne", "Bob", "Cy"]);
    expect(three).not.toHaveProperty("directed");
  });
});

describe("moments", () => {
  const base = addRelationship(emptyRelTree(), { id: "r", chars: ["Anne", "Bob"], label: "", type: "other" });
  const moments = (t: CharRelTree) => t.relationships[0].moments ?? [];

  it("adds empty ideas at the end or at a place, and deletes them", () => {
    const ids = countingIds();
    let t = addMoment(base, "r", ids);
    t = addMoment(t, "r", ids, 0, { board: "b1", slot: 4 });
    expect(moments(t)).toEqual([
      { id: "mom-new2", title: "", note: "", color: null, board: "b1", slot: 4 },
      { id: "mom-new1", title: "", note: "", color: null },
    ]);
    expect(moments(deleteMoment(t, "r", "mom-new2")).map((m) => m.id)).toEqual(["mom-new1"]);
  });

  it("stores typed texts without tags and within their limits", () => {
    let t = addMoment(base, "r", countingIds());
    t = setMomentText(t, "r", "mom-new1", "title", `<i>The</i> kiss ${"x".repeat(200)}`);
    t = setMomentText(t, "r", "mom-new1", "note", "n".repeat(1200));
    expect(moments(t)[0].title.startsWith("The kiss")).toBe(true);
    expect(moments(t)[0].title).toHaveLength(120);
    expect(moments(t)[0].note).toHaveLength(1000);
  });

  it("links to a scene, replacing the old place, and unlinks back to an idea", () => {
    let t = addMoment(base, "r", countingIds(), undefined, { board: "b2", uid: "old", slot: 1, stack: 0 });
    t = placeMoment(t, "r", "mom-new1", { board: "b1", uid: "u9", slot: 9 });
    expect(moments(t)[0]).toEqual({ id: "mom-new1", title: "", note: "", color: null, board: "b1", uid: "u9", slot: 9 });
    expect(moments(unlinkMoment(t, "r", "mom-new1"))[0]).toEqual({ id: "mom-new1", title: "", note: "", color: null });
  });

  it("choosing the current colour again clears it", () => {
    let t = addMoment(base, "r", countingIds());
    t = toggleMomentColour(t, "r", "mom-new1", "#dc2626");
    expect(moments(t)[0].color).toBe("#dc2626");
    expect(moments(toggleMomentColour(t, "r", "mom-new1", "#dc2626"))[0].color).toBeNull();
  });

  it.each([
    [{ title: "", note: " " }, false],
    [{ title: "x", note: "" }, true],
    [{ title: "", note: "y" }, true],
  ])("deleting %j asks first: %s", (m, want) => {
    expect(momentDeleteAsks(m)).toBe(want);
  });
});

describe("titles and groups", () => {
  it("stores a title of at most 80 and removes a blank one", () => {
    const t = setCharTitle(emptyRelTree(), "Anne", "King of <b>Westmarch</b>");
    expect(t.charTitles).toEqual({ Anne: "King of Westmarch" });
    expect(setCharTitle(t, "Anne", " ").charTitles).toEqual({});
  });

  it.each([
    [{ name: "Court", chars: ["A", "B"], color: "#ec4899" }, true],
    [{ name: " ", chars: ["A", "B"], color: "#ec4899" }, false],
    [{ name: "Court", chars: ["A", "A"], color: "#ec4899" }, false],
  ])("a group form %j is ready: %s", (f, want) => {
    expect(groupFormReady(f)).toBe(want);
  });

  it("creates a group without a shape and saves edits keeping its shape", () => {
    const made = addCluster(emptyRelTree(), { name: "Court", chars: ["A", "B"], color: "#bad000" }, 1234)!;
    expect(made.clusters).toEqual([{ id: "cl-1234", name: "Court", chars: ["A", "B"], color: "#6366f1" }]);
    const boxed = { ...made, clusters: [{ ...made.clusters[0], manualRect: { x: 0, y: 0, w: 90, h: 90 } }] };
    expect(updateCluster(boxed, "cl-1234", { name: "Crown", chars: ["A", "B", "C"], color: "#f97316" })!.clusters[0]).toEqual({
      id: "cl-1234",
      name: "Crown",
      chars: ["A", "B", "C"],
      color: "#f97316",
      manualRect: { x: 0, y: 0, w: 90, h: 90 },
    });
    expect(addCluster(emptyRelTree(), { name: "Solo", chars: ["A"], color: "#6366f1" })).toBeNull();
  });
});
