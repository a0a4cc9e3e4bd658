// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, describe, expect, it } from "vitest";
import { type Board } from "../../../planner/model";
import { MemoryStorage } from "../../../kit/storage";
import { beatIdSpan } from "../../model/finalizeNoteHtml";
import { createBeatVersionStore } from "../beatVersionStore";
import { createDraftConflictNotices } from "../draftConflictNotices";
import type { BeatVersion } from "../model/beatVersion";
import { BeatVersionsSupport } from "./BeatVersionsSupport";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const BEAT = "5a4b3c2d-1e0f-4a9b-8c7d-6e5f4a3b2c1d";
let root: Root | null = null;
let host: HTMLDivElement | null = null;

afterEach(() => {
  act(() => root?.unmount());
  host?.remove();
  root = null;
});

const draft2 = (html: string, ts: number): BeatVersion => ({ ts, label: "Draft 2", html, stage: "draft2" });

describe("the notice after opening a file whose drafts differ", () => {
  it("names the scenes, keeps this computer's drafts, and swaps them on request", async () => {
    const store = createBeatVersionStore({
      storage: new MemoryStorage(),
      readJson: async () => null,
      writeJson: async () => {},
      namespace: () => "ns-1",
      desktop: true,
    });
    await store.save([draft2("<p>mine</p>", 1)], BEAT);
    const notices = createDraftConflictNotices();
    const boards: Board[] = [
      { id: "b", name: "B", slotIds: [-1], notes: [`${beatIdSpan(BEAT)}<p>now</p>`], titles: ["The quarrel"], statuses: ["draft3"] },
    ];
    const session = { getState: () => ({ namespace: "ns-1" }), subscribe: () => () => {} };
    host = document.createElement("div");
    document.body.appendChild(host);
    root = createRoot(host);
    act(() => root!.render(<BeatVersionsSupport session={session} boards={boards} namespace="ns-1" store={store} notices={notices} />));
    expect(host.textContent).toBe("");

    const show = notices.opening("ns-1", null);
    const opened = await store.adoptOpenedFile(
      { planners: boards, beatVersions: { [BEAT]: [draft2("<p>theirs</p>", 2)] } },
      { collaboratorSource: null },
    );
    act(() => show(opened));
    expect(host.textContent).toContain("This file has different versions of some drafts than this Mac.");
    expect(host.textContent).toContain("1 scene has a draft that is different in this file from the one on this Mac: “The quarrel”.");
    const stage = () => store.readNow(BEAT).find((v) => v.stage === "draft2")?.html;
    expect(stage()).toBe("<p>mine</p>");

    const useFile = [...host.querySelectorAll("button")].find((b) => b.textContent === "Use the file’s drafts")!;
    await act(async () => useFile.click());
    expect(stage()).toBe("<p>theirs</p>");
    expect(store.readNow(BEAT).map((v) => v.label)).toContain("Draft 2, kept from this Mac");

    const ok = [...host.querySelectorAll("button")].find((b) => b.textContent === "OK")!;
    act(() => ok.click());
    expect(host.textContent).toBe("");
  });
});
