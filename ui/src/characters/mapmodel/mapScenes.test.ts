import { describe, expect, it } from "vitest";
import { momentScene, relationshipScene, selectionScene } from "./mapScenes";
import type { Relationship } from "./relTreeRecord";

const rel: Relationship = { id: "r", chars: ["Anne", "Bob"], label: "", type: "romantic" };

describe("the map's orphan scenes", () => {
  it("a relationship's is named by its label (the names by default), with its kind", () => {
    expect(relationshipScene(rel)).toEqual({ name: "Anne, Bob", premise: "", chars: ["Anne", "Bob"], linkType: "romantic" });
    expect(relationshipScene({ ...rel, label: "Old flames" }).name).toBe("Old flames");
  });

  it("a selection's joins the names with &", () => {
    expect(selectionScene(["Anne", "Bob", "Cy"])).toEqual({
      name: "Anne & Bob & Cy",
      premise: "",
      chars: ["Anne", "Bob", "Cy"],
      linkType: "other",
    });
  });

  it.each([
    ["named by its title", { title: "The kiss", note: "At last", color: "#ef4444" }, "The kiss"],
    ["else by the label", { title: " ", note: "", color: null }, "Old flames"],
  ])("a moment's is %s, tagged and coloured", (_, moment, name) => {
    expect(momentScene({ ...rel, label: "Old flames" }, moment)).toEqual({
      name,
      premise: moment.note,
      chars: ["Anne", "Bob"],
      linkType: "romantic",
      noteTag: "[Moment: Old flames]",
      color: moment.color,
    });
  });
});
