import { describe, expect, it, vi } from "vitest";
import { CardCache, normaliseSdtManual, setManualSwt, TECHNIQUE_BATCH, withSwt, type LibraryRequest } from "./cardCache";

function technique(id: number) {
  return {
    id,
    name: `Technique ${id}`,
    techniqueNumber: `T${id}`,
    categoryName: "Tension",
    lensColor: "#f59e0b",
    pacingDelta: "Static",
    cognitiveLoad: "High",
    powerSuspense: 4,
    definition: "",
  };
}

describe("fetching card summaries", () => {
  it("asks for the uncached techniques in batches of 40, in the order given", async () => {
    const request = vi.fn<LibraryRequest>(async (path) => {
      const ids = new URL(`http://x${path}`).searchParams.get("ids")!.split(",").map(Number);
      return { data: ids.map(technique) };
    });
    const cache = new CardCache(request);
    const ids = Array.from({ length: 95 }, (_, i) => i + 1);
    await cache.fetchCards([...ids, ...ids, null, -1]);
    const sizes = request.mock.calls.map(([path]) => path.split("=")[1].split(",").length);
    expect(sizes).toEqual([TECHNIQUE_BATCH, TECHNIQUE_BATCH, 15]);
    expect(request.mock.calls[0][0]).toBe(`/api/techniques/batch?ids=${ids.slice(0, 40).join(",")}`);
    // Cached ids are never asked for again.
    await cache.fetchCards(ids);
    expect(request).toHaveBeenCalledTimes(3);
    expect(cache.get(95)?.name).toBe("Technique 95");
    expect(cache.get(95)).toMatchObject({ pacingDelta: "Static", cognitiveLoad: "High", powerSuspense: 4 });
  });

  it("asks for psychology cards by their library number and caches them under their board kind", async () => {
    const request = vi.fn<LibraryRequest>(async (_path, init) => {
      const body = init?.body as { ids: number[] };
      return body.ids.map((id) => ({
        id,
        title: "Shame spiral",
        cardNum: 12,
        lensName: "Self",
        lensColor: "#825098",
        definition: "…",
        powerLogic: 7,
        powerEmpathy: 2,
        powerSuspense: 5,
      }));
    });
    const cache = new CardCache(request);
    await cache.fetchCards([-101234]);
    expect(request).toHaveBeenCalledWith("/api/psych-cards/by-ids", { method: "POST", body: { ids: [1234] } });
    expect(cache.get(-101234)).toMatchObject({
      id: -101234,
      name: "Shame spiral",
      techniqueNumber: "12",
      categoryName: "Self",
      // Its powers read as a technique's words and Tension number.
      pacingDelta: "Acceleration",
      cognitiveLoad: "Low",
      powerSuspense: 3,
    });
  });

  it.each([
    ["a failed request", async () => Promise.reject(new Error("offline"))],
    ["an answer without data", async () => ({})],
    ["a malformed card", async () => ({ data: [{ id: "7" }, null] })],
    ["the offline requester", async () => null],
  ])("%s leaves the cache as it was", async (_name, answer) => {
    const cache = new CardCache(answer as LibraryRequest);
    const before = cache.version;
    await cache.fetchCards([7, -100007]);
    expect(cache.get(7)).toBeUndefined();
    expect(cache.version).toBe(before);
  });

  it("knows the special kinds before any board is read, and drops a uid it is given", () => {
    const cache = new CardCache();
    expect(cache.get(-1)?.name).toBe("Blank Scene Card");
    cache.put({ ...technique(3), uid: "u1" } as never);
    expect(cache.get(3)).not.toHaveProperty("uid");
  });
});

describe("manual speed, demand and tension", () => {
  const library = { s: "Static", w: "High", t: 4 };
  it("clearing an override restores the values before the first override", () => {
    const first = setManualSwt({}, "u1", library, { s: "Acceleration", w: "Low", t: 1 });
    const second = setManualSwt(first.overrides, "u1", first.values, { s: "Deceleration", w: "Medium", t: 2 });
    const cleared = setManualSwt(second.overrides, "u1", second.values, null);
    expect(cleared.values).toEqual(library);
    expect(cleared.overrides).toEqual({});
  });

  it.each([
    [null, {}],
    [[], {}],
    [
      { "": { s: "Static" }, u1: "x", u2: { s: 3, w: "Low", t: "5", card: { s: "Static", t: 2 } } },
      { u2: { s: null, w: "Low", t: null, card: { s: "Static", w: null, t: 2 } } },
    ],
  ])("the stored overrides %j read as %j", (value, expected) => {
    expect(normaliseSdtManual(value)).toEqual(expected);
  });

  it("a card keeps its identity when its values do not change", () => {
    const card = { ...technique(1) };
    expect(withSwt(card, { s: "Static", w: "High", t: 4 })).toBe(card);
    expect(withSwt(card, { s: "Static", w: "High", t: 5 }).powerSuspense).toBe(5);
  });
});
