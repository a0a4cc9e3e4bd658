import { describe, expect, it, vi } from "vitest";
import { createLibraryFetch, jsonRequestOver } from "./libraryFetch";
import { fakeService, jsonAnswer } from "./testing/fakeVault";

const local = vi.fn(async (path: string) => (path === "/api/techniques/1" ? jsonAnswer({ data: { id: 1 } }) : null));

describe("libraryFetch", () => {
  it("takes the local answer first, then the service's, and fails like fetch offline with neither", async () => {
    const service = fakeService({ "/api/clinic": () => jsonAnswer({ data: [] }) });
    const withService = createLibraryFetch(local, () => service.fetch);
    expect(await (await withService("/api/techniques/1")).json()).toEqual({ data: { id: 1 } });
    expect(await (await withService("/api/clinic")).json()).toEqual({ data: [] });
    expect(service.asked).toEqual(["/api/clinic"]);

    const offline = createLibraryFetch(local, () => null);
    expect(await (await offline("/api/techniques/1")).json()).toEqual({ data: { id: 1 } });
    const answer = await offline("/api/clinic");
    expect(answer.status).toBe(503);
    expect(await answer.json()).toEqual({ error: "The card library is not available right now.", reason: "offline" });
    await expect(offline("/elsewhere")).rejects.toBeInstanceOf(TypeError);
    await expect(withService("https://service.test/api/clinic")).rejects.toBeInstanceOf(TypeError);
  });
});

describe("the card cache's requester", () => {
  it("sends a POST's body as JSON text and reads the answer; a failed answer is null", async () => {
    const seen: unknown[] = [];
    const request = jsonRequestOver(async (path, init) => {
      seen.push([path, init]);
      return path === "/api/gone" ? jsonAnswer({ error: "gone" }, 404) : jsonAnswer({ data: [{ id: 1234 }] });
    });
    expect(await request("/api/psych-cards/by-ids", { method: "POST", body: { ids: [1234] } })).toEqual({ data: [{ id: 1234 }] });
    expect(seen[0]).toEqual(["/api/psych-cards/by-ids", { method: "POST", body: '{"ids":[1234]}' }]);
    expect(await request("/api/gone")).toBeNull();
    expect(seen[1]).toEqual(["/api/gone", undefined]);
  });
});
