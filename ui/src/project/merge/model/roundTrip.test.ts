// @vitest-environment jsdom
// A copy that went out and came back through two real sessions (opened,
// saved, opened again elsewhere) holds nothing new when nobody changed it.

import { describe, expect, it } from "vitest";
import { extractBeatId, sanitizeNoteHtml } from "../../../writer/model";
import { createProjectSession } from "../../session";
import { createFakeWorld } from "../../session/model/fakeSessionDeps";
import { fingerprint } from "./fingerprint";
import { readMergeCopy } from "./readMergeCopy";
import { threeScenes } from "./testProject";

type Rec = Record<string, unknown>;

/** The text Save would write after opening `text` in a session of its own. */
async function openedAndSaved(text: string, path: string): Promise<string> {
  const world = createFakeWorld();
  world.deps.sanitize = sanitizeNoteHtml;
  world.deps.beatIdOf = extractBeatId;
  world.putFile(path, text, 1);
  const session = createProjectSession(world.deps);
  await session.loadFromText(text, path.split("/").pop()!, path);
  return session.projectText()!;
}

describe("a collaboration copy sent and returned unchanged", () => {
  it("gives no items, and a rewritten scene there gives one", async () => {
    const start = threeScenes({
      storyQuestions: [{ id: "sq-1", text: "Who wrote it?", raisedAt: 1, cardUid: "u2", boardId: "b1", status: "open" }],
      charProfiles: {
        Mara: [{ id: "m-1", type: "what", text: "Wants the boat", sceneRefs: [0], sceneRefUids: ["u1"], sceneRefBoardIds: ["b1"] }],
      },
    });
    const mine = JSON.parse(await openedAndSaved(JSON.stringify(start), "/home/a/Harbour.qlmr")) as Rec;
    const sent = { ...mine, collaborator: { name: "Ana", createdAt: "2026-12-20T08:00:00.000Z" }, baseSnapshot: fingerprint(mine) };
    const back = JSON.parse(await openedAndSaved(JSON.stringify(sent), "/home/b/Harbour_Ana.qlmr")) as Rec;
    const returned = { ...back, collaborator: { name: "Ben", createdAt: "2026-12-22T08:00:00.000Z" }, baseSnapshot: sent.baseSnapshot };

    const deps = { sanitize: sanitizeNoteHtml };
    const same = readMergeCopy(JSON.stringify(returned), null, mine, deps);
    expect(same.ok && same.copy.list.items).toEqual([]);

    const edited = structuredClone(returned) as Rec;
    ((edited.planners as Rec[])[0].notes as string[])[1] = '<span data-beat-id="beat-u2" style="display:none"></span><p>She burnt it.</p>';
    const read = readMergeCopy(JSON.stringify(edited), null, mine, deps);
    expect(read.ok && read.copy.list.items.map((i) => [i.kind, i.affected])).toEqual([["slot-changed", ["1"]]]);
  });
});
