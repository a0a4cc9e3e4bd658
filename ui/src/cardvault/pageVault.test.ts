import { afterEach, describe, expect, it, vi } from "vitest";

vi.mock("../bridge/transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { awaitLibraryService, setLibraryService } from "./onlineService";
import { refreshAndSyncOnLaunch } from "./pageVault";
import { fakePack, freshVaultShell, jsonAnswer } from "./testing/fakeVault";

afterEach(() => {
  setLibraryService(null);
  vi.unstubAllGlobals();
});

describe("the page's launch check of the packs", () => {
  it("waits for the service the settings file names, and then syncs from it rather than from the build's pack", async () => {
    const { store } = freshVaultShell();
    const asked: string[] = [];
    vi.stubGlobal(
      "fetch",
      vi.fn(async (url: string) => {
        asked.push(new URL(url).pathname);
        return jsonAnswer({ pack: fakePack({ version: 4, techniques: [], psych: [] }), sha256: "from-service", resyncAfter: "" });
      }),
    );
    const settle = awaitLibraryService();
    const check = refreshAndSyncOnLaunch();
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(store.cards).toBeNull();
    expect(asked).toEqual([]);

    setLibraryService({ origin: "http://127.0.0.1:8123", appKey: "ab".repeat(32) });
    settle();
    await check;
    expect(asked).toEqual(["/api/pack"]);
    expect(store.cards?.sha256).toBe("from-service");
  });
});
