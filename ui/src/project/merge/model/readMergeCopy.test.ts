// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { sanitizeNoteHtml } from "../../../writer/model";
import { MAX_PROJECT_TEXT } from "../../session";
import { fingerprint } from "./fingerprint";
import { NOT_A_COLLAB_COPY } from "./mergeTexts";
import { readMergeCopy } from "./readMergeCopy";
import { copyOf, threeScenes } from "./testProject";

type Rec = Record<string, unknown>;

let counter = 0;
const deps = { sanitize: sanitizeNoteHtml, now: () => new Date("2026-12-27T09:00:00.000Z"), newId: () => `fresh-${++counter}` };
const collaborator = { name: "Ben", createdAt: "2026-12-20T08:00:00.000Z" };

/** The text Save for Collaboration writes: the record, then its collaborator block and fingerprint. */
function collabText(record: Rec, block: unknown = collaborator, snapshot: unknown = fingerprint(record)): string {
  return JSON.stringify({ ...record, collaborator: block, baseSnapshot: snapshot }, null, 2);
}

function errorOf(text: string, source: string | null = null): string {
  const read = readMergeCopy(text, source, threeScenes(), deps);
  return read.ok ? "accepted" : read.error;
}

describe("reading a copy to merge", () => {
  it.each([
    ["a text that is not JSON", "{nope", "That file could not be merged: the file could not be read."],
    ["a list", "[1, 2]", "That file could not be merged: the file is not a project."],
    ["a board without cards", '{"version": 2, "planners": [{"id": "b1"}]}', "That file could not be merged: board 1 has no list of cards."],
    ["a file with no version", '{"planners": []}', "That file could not be merged: the file is not a project."],
    ["a plain Save As file", JSON.stringify(threeScenes()), NOT_A_COLLAB_COPY],
    ["a collaborator of the wrong type", JSON.stringify({ ...threeScenes(), collaborator: 5, baseSnapshot: {} }), NOT_A_COLLAB_COPY],
    ["a copy whose fingerprint is no object", collabText(threeScenes(), collaborator, "b"), NOT_A_COLLAB_COPY],
  ])("refuses %s", (_, text, error) => {
    expect(errorOf(text)).toBe(error);
  });

  it("refuses a text one unit over the size a project may be, giving the size", () => {
    expect(errorOf(" ".repeat(MAX_PROJECT_TEXT + 1))).toBe("That file is too large to merge (100.0 MB).");
  });

  it("takes an unmarked file offered with a source name, dated by its save", () => {
    const read = readMergeCopy(JSON.stringify(threeScenes()), "Ben", threeScenes(), deps);
    expect(read.ok && read.copy.list.collaborator).toEqual({ name: "Ben", createdAt: "2026-12-01T10:00:00.000Z" });
    expect(read.ok && read.copy.sent).toBeNull();
    expect(read.ok && read.copy.list.items).toEqual([]);
  });

  it("holds an identical copy with no items, both fingerprints and its collaborator", () => {
    const mine = threeScenes();
    const read = readMergeCopy(collabText(mine, { ...collaborator, sessionNotes: "  " }), null, mine, deps);
    if (!read.ok) throw new Error(read.error);
    expect(read.copy.list).toEqual({ collaborator, items: [] });
    expect(read.copy.base).toEqual(fingerprint(mine));
    expect(read.copy.sent).toEqual(fingerprint(mine));
    expect(read.copy.theirs.collaborator).toEqual(collaborator);
    expect(read.copy.mine).toBe(mine);
  });

  it("cleans script out of notes, stack notes, drafts and takes before anything reads them", () => {
    const theirs = threeScenes();
    const b = (theirs.planners as Rec[])[0] as Record<string, unknown[]>;
    b.notes[0] = '<span data-beat-id="beat-u1" style="display:none"></span><p onclick="steal()">Hi</p><script>steal()</script>';
    b.slotStacks[1] = [-1];
    b.stackUids[1] = ["s1"];
    b.stackNotes[1] = ['<p><a href="javascript:steal()">link</a></p>'];
    theirs.beatVersions = {
      "beat-u1": [
        { ts: 1, label: "Take", html: '<p>One</p><img src="x" onerror="steal()">' },
        { ts: 2, label: "Draft 2", stage: "draft2", html: "<p>Two</p><script>steal()</script>" },
      ],
    };
    const read = readMergeCopy(collabText(theirs), null, threeScenes(), deps);
    if (!read.ok) throw new Error(read.error);
    const held = JSON.stringify(read.copy.theirs);
    expect(held).not.toMatch(/steal|onerror|onclick|<script|javascript:/);
    expect(read.copy.list.items.map((i) => i.kind)).toEqual(["beat-versions", "slot-changed"]);
  });

  it("gives ids that could name storage or a file a fresh safe id, and leaves out versions kept under such a key", () => {
    const theirs = copyOf(threeScenes());
    theirs.containerId = "../../ns";
    const b = (theirs.planners as Rec[])[0] as Record<string, unknown[]>;
    b.slotUids[2] = "../u3";
    theirs.beatVersions = { "../../evil": [{ ts: 1, label: "x", html: "<p>x</p>" }] };
    const read = readMergeCopy(collabText(theirs), null, threeScenes(), deps);
    if (!read.ok) throw new Error(read.error);
    const held = read.copy.theirs;
    expect(held.containerId).toMatch(/^fresh-/);
    expect(((held.planners as Rec[])[0].slotUids as string[])[2]).toMatch(/^fresh-/);
    expect(held.beatVersions).toEqual({});
    // The card under a refused uid is one the project does not know: it reads as added.
    expect(read.copy.list.items.map((i) => [i.kind, i.affected])).toEqual([["slot-added", ["2"]]]);
  });

  it("matches a card the file left without a uid by what it holds", () => {
    const theirs = threeScenes();
    ((theirs.planners as Rec[])[0].slotUids as unknown[])[1] = null;
    const read = readMergeCopy(collabText(theirs), null, threeScenes(), deps);
    if (!read.ok) throw new Error(read.error);
    expect(read.copy.list.items).toEqual([]);
    // The held copy has every card's uid, as any opened file.
    expect(((read.copy.theirs.planners as Rec[])[0].slotUids as unknown[])[1]).toMatch(/^fresh-/);
  });

  it("reads a fingerprint of the wrong shape as one that knows nothing, and still lists the copy's changes", () => {
    const theirs = threeScenes();
    ((theirs.planners as Rec[])[0].titles as unknown[])[0] = "Landfall";
    const junk = { charKeys: "Mara", sqHashes: 5, planners: { b1: "x", __proto__: { id: 1 } }, noteIds: [1, null] };
    const read = readMergeCopy(collabText(theirs, collaborator, junk), null, threeScenes(), deps);
    if (!read.ok) throw new Error(read.error);
    expect(read.copy.list.items.map((i) => [i.kind, i.affected])).toEqual([["slot-changed", ["0"]]]);
  });

  it("answers a failure inside the load rules with the general message", () => {
    const theirs = threeScenes();
    ((theirs.planners as Rec[])[0].notes as unknown[])[0] = '<p onclick="x()">Hi</p>';
    const failing = {
      ...deps,
      sanitize: (): string => {
        throw new Error("no parser");
      },
    };
    expect(readMergeCopy(collabText(theirs), null, threeScenes(), failing)).toEqual({ ok: false, error: "Could not read file." });
  });
});
