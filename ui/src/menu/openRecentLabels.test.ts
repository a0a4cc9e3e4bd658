import { describe, expect, it } from "vitest";
import { recentMenuEntries, type RecentFileEntry } from "../project/session";

const file = (path: string, name = ""): RecentFileEntry => ({ path, name, savedAt: "" });
const labels = (list: RecentFileEntry[]) => recentMenuEntries(list, () => true).map((e) => e.label);

describe("the labels of Open Recent", () => {
  it.each<[string, RecentFileEntry[], string[]]>([
    ["the extension goes, in any case", [file("/a/Novel.qlmr", "Novel.qlmr"), file("/a/Notes.QlMr", "Notes.QlMr")], ["Novel", "Notes"]],
    ["only the final extension goes", [file("/a/Saga.qlmr.qlmr", "Saga.qlmr.qlmr")], ["Saga.qlmr"]],
    ["another extension stays", [file("/a/Plan.json", "Plan.json")], ["Plan.json"]],
    ["without a name, the file's name", [file("/home/me/Books/Draft.qlmr")], ["Draft"]],
    ["an ampersand stays as written (the menu shows it literally)", [file("/a/Rock & Roll.qlmr", "Rock & Roll.qlmr")], ["Rock & Roll"]],
    [
      "two of one name are told apart by their folders; a third name stays bare",
      [file("/home/A/Draft.qlmr"), file("/home/B/Draft.qlmr"), file("/home/Novel.qlmr")],
      ["Draft (A)", "Draft (B)", "Novel"],
    ],
    ["a name shared only once the extension is gone", [file("/x/Draft.qlmr"), file("/y/Draft.QLMR")], ["Draft (x)", "Draft (y)"]],
    [
      "a shared name at the top of the disk has no folder to add",
      [file("/Draft.qlmr"), file("/home/Draft.qlmr")],
      ["Draft", "Draft (home)"],
    ],
    [
      "a file past the twelfth neither shows nor makes a label shared",
      [file("/a/Lone.qlmr"), ...Array.from({ length: 11 }, (_, i) => file(`/a/Other${i}.qlmr`)), file("/b/Lone.qlmr")],
      ["Lone", ...Array.from({ length: 11 }, (_, i) => `Other${i}`)],
    ],
  ])("%s", (_what, list, expected) => {
    expect(labels(list)).toEqual(expected);
  });

  it("sends each entry's path and whether the file is there", () => {
    const list = [file("/a/Gone.qlmr"), file("/a/Here.qlmr")];
    expect(recentMenuEntries(list, (p) => p === "/a/Here.qlmr")).toEqual([
      { path: "/a/Gone.qlmr", label: "Gone", available: false },
      { path: "/a/Here.qlmr", label: "Here", available: true },
    ]);
  });
});
