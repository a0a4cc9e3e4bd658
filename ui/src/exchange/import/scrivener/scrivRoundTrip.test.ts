// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { noteToParas } from "../../compile/noteToParas";
import { buildScrivPackage } from "../../scrivener";
import type { Board } from "../../../planner/model";
import { dialogResult, FIRST_BOARDS, initialChoices } from "./dialogModel";
import { readScrivProject } from "./readScrivProject";
import { scrivBoards } from "./scrivBoards";

// A note as its paragraphs' runs, bold and italics marked: what must survive the trip.
const runs = (note: unknown) =>
  noteToParas(typeof note === "string" ? note : null)
    .map((p) => p.runs.map((r) => (r.b ? `*${r.text}*` : r.i ? `_${r.text}_` : r.text)).join(""))
    .join(" / ");

const slotNotes = (b: Board) => ((b.notes ?? []) as unknown[]).map(runs);
const stackedNotes = (b: Board) => ((b.stackNotes ?? []) as (unknown[] | null)[]).map((s) => s?.map(runs) ?? null);

const board: Board = {
  id: "b1",
  name: "Storm Coast",
  slotIds: [-1, -1, -1],
  titles: ["Arrival", "Storm", "After"],
  notes: ["<p>The <strong>ferry</strong> is <em>late</em>.</p><p>Rain \u2019n\u2019 wind \u{1f30a}.</p>", null, "<p>Quiet &amp; cold.</p>"],
  statuses: [null, null, null],
  slotStacks: [null, [-1, -1], null],
  stackTitles: [null, ["Knock", "Flood"], null],
  stackNotes: [null, ["<p>A <strong>knock</strong> at the door.</p>", "<p>Water <em>everywhere</em>, then more</p>"], null],
  stackStatuses: [null, [null, null], null],
  chapterTitles: [null, null, null],
  actMarkers: [],
};

describe("a package written by the exporter and imported again", () => {
  it("gives the same chapters, scenes and text with bold and italics", () => {
    const values = { charBios: { "Ann Lee": { role: "Captain" } }, locationProfiles: { Pier: { notes: "Wet planks" } } };
    const files = buildScrivPackage({ boards: [board], values }, "/home/w/Storm Coast.scriv");
    const scrivxXml = files.find((f) => f.path.endsWith(".scrivx"))!.content;
    const rtfByUuid = Object.fromEntries(
      files.filter((f) => f.path.endsWith("/content.rtf")).map((f) => [f.path.split("/")[2], f.content] as const),
    );
    const read = readScrivProject({ name: "Storm Coast", scrivxXml, rtfByUuid });
    if (!read.ok) throw new Error(read.message);
    const { groups } = read.value;
    const built = scrivBoards(dialogResult(groups, FIRST_BOARDS, initialChoices(groups)), read.value.name);
    const [got] = built.boards;

    expect(built.boards).toHaveLength(1);
    expect(got.name).toBe("Manuscript");
    expect(got.titles).toEqual(board.titles);
    expect(got.stackTitles).toEqual(board.stackTitles);
    expect(slotNotes(got)).toEqual(slotNotes(board));
    expect(stackedNotes(got)).toEqual(stackedNotes(board));
    expect(slotNotes(got)[0]).toBe("The *ferry* is _late_. / Rain \u2019n\u2019 wind \u{1f30a}.");
    expect(got.slotChapterTags).toEqual([null, "Storm", null]);
    expect([built.characters, built.locations]).toEqual([["Ann Lee"], ["Pier"]]);
  });
});
