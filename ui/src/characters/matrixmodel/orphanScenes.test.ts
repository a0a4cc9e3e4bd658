import { describe, expect, it } from "vitest";
import type { CharProfiles } from "../model";
import { connectionScene, perceptionStackScene, reactionScene, storyNoteScene } from "./orphanScenes";
import { testLink } from "./testLinks";

const profiles: CharProfiles = {
  Anne: [{ id: "a1", type: "fear", text: "deep water" }],
  Bob: [{ id: "b1", type: "what", text: "the farm" }],
};
const link = testLink;

describe("connectionScene", () => {
  it.each([
    ["named by its name", { name: "The Flood", notes: "She must cross" }, "The Flood"],
    ["else by its notes", { notes: "She must cross" }, "She must cross"],
    ["else by its members", {}, "Anne & Bob"],
  ])("is %s", (_, change, name) => {
    expect(connectionScene(link(change), profiles).name).toBe(name);
  });

  it("quotes each entry under the notes, and names the type id of an entry that is gone", () => {
    const scene = connectionScene(
      link({ notes: "She must cross", entries: [...link({}).entries, { char: "Cy", type: "lie", entryId: "gone" }] }),
      profiles,
    );
    expect(scene).toEqual({
      name: "She must cross",
      premise: "She must cross\n\nAnne (Fears): “deep water”\n\nBob (Wants): “the farm”\n\nCy (lie)",
      chars: ["Anne", "Bob", "Cy"],
      linkType: "clash",
    });
  });

  it("leaves the empty notes out of the premise", () => {
    expect(connectionScene(link({}), profiles).premise).toBe("Anne (Fears): “deep water”\n\nBob (Wants): “the farm”");
  });
});

describe("perception scenes", () => {
  it("a reaction's scene is seen from the reacting character", () => {
    expect(reactionScene({ char: "Anne", type: "fear", entryText: "deep water" }, "Bob", "He pities her.")).toEqual({
      name: "Bob & Anne: Fears",
      premise: "Bob's perspective on Anne's fears: “deep water”. He pities her.",
      chars: ["Bob", "Anne"],
      linkType: "focus",
    });
  });

  it("a stack's scene lists each typed reaction and each character once", () => {
    const item = { id: "fr-1", groupId: null, focalChar: "Anne", focalType: "fear", focalEntryId: "a1", responses: [] };
    const views = [
      { id: "r1", char: "Bob", text: "He pities her", linkType: "mirror" as const },
      { id: "r2", char: "Bob", text: "He fears it too", linkType: "complement" as const },
    ];
    expect(perceptionStackScene({ item, entryText: "deep water", views })).toEqual({
      name: "How they see Anne’s fear",
      premise: "Anne’s fear: “deep water”\n\nBob (Mirror): He pities her\n\nBob (Complement): He fears it too",
      chars: ["Anne", "Bob"],
      linkType: "focus",
    });
  });

  it("a story note's scene is named by its pair", () => {
    const note = {
      key: "never:l:Anne:Bob",
      threadId: "l",
      text: "Anne and Bob are a clash, but they never share a scene.",
      pair: ["Anne", "Bob"] as [string, string],
      linkType: "clash" as const,
    };
    expect(storyNoteScene(note)).toEqual({ name: "Anne & Bob", premise: note.text, chars: ["Anne", "Bob"], linkType: "clash" });
  });
});
