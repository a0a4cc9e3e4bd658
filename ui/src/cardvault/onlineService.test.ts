import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createLibraryFetch } from "./libraryFetch";
import { onlineFetch, setLibraryService } from "./onlineService";
import { jsonAnswer } from "./testing/fakeVault";

const KEY = "ab".repeat(32);

interface Sent {
  url: string;
  headers: Record<string, string>;
  credentials: RequestCredentials | undefined;
  method: string | undefined;
}

let sent: Sent[];

beforeEach(() => {
  sent = [];
  vi.stubGlobal(
    "fetch",
    vi.fn(async (url: string, init?: RequestInit) => {
      sent.push({ url, headers: { ...(init?.headers as Record<string, string>) }, credentials: init?.credentials, method: init?.method });
      return jsonAnswer({ data: [] });
    }),
  );
});

afterEach(() => {
  setLibraryService(null);
  vi.unstubAllGlobals();
});

// The packs answer "/api/techniques/…" here, as the content packs do on the computer.
const packs = async (path: string) => (path.startsWith("/api/techniques/") ? jsonAnswer({ data: { id: 7 } }) : null);
const request = createLibraryFetch(packs, onlineFetch);

describe("the library's requests with a service set", () => {
  it("asks the packs first and never the network for what they answer", async () => {
    setLibraryService({ origin: "https://service.test", appKey: KEY });
    expect(await (await request("/api/techniques/7")).json()).toEqual({ data: { id: 7 } });
    expect(sent).toEqual([]);
  });

  it("sends what the packs leave to the service origin with path and query, the key and credentials", async () => {
    setLibraryService({ origin: "https://service.test/", appKey: KEY });
    await request("/api/help?topic=beats&x=1");
    await request("/api/psych-cards/by-ids", { method: "POST", body: '{"ids":[1]}' });
    expect(sent).toEqual([
      { url: "https://service.test/api/help?topic=beats&x=1", headers: { "x-qr-app-key": KEY }, credentials: "include", method: "GET" },
      {
        url: "https://service.test/api/psych-cards/by-ids",
        headers: { "content-type": "application/json", "x-qr-app-key": KEY },
        credentials: "include",
        method: "POST",
      },
    ]);
  });

  it.each([
    ["in the header's own case", { "x-qr-app-key": "mine" }, { "x-qr-app-key": "mine" }],
    ["in other letters' case", { "X-QR-App-Key": "mine" }, { "X-QR-App-Key": "mine" }],
    ["beside other headers", { accept: "text/plain" }, { accept: "text/plain", "x-qr-app-key": KEY }],
  ])("keeps a caller's own headers (%s)", async (_what, headers, expected) => {
    setLibraryService({ origin: "https://service.test", appKey: KEY });
    await request("/api/help", { headers });
    expect(sent[0].headers).toEqual(expected);
  });

  it.each([
    ["an absolute address", "https://evil.test/api/help"],
    ["a protocol-relative address", "//evil.test/api/help"],
    ["a path that is not under /api/", "/help"],
  ])("refuses %s, so the key never leaves for another origin", async (_what, path) => {
    setLibraryService({ origin: "https://service.test", appKey: KEY });
    await expect(request(path)).rejects.toBeInstanceOf(TypeError);
    expect(sent).toEqual([]);
  });

  it("keeps the host of the service whatever follows /api/", async () => {
    setLibraryService({ origin: "https://service.test", appKey: KEY });
    await request("/api/@evil.test/x");
    await request("/api/..//evil.test");
    expect(sent.map((s) => new URL(s.url).origin)).toEqual(["https://service.test", "https://service.test"]);
  });

  it("sends no key header when none is set", async () => {
    setLibraryService({ origin: "http://127.0.0.1:8123", appKey: "" });
    await request("/api/help");
    expect(sent[0]).toMatchObject({ url: "http://127.0.0.1:8123/api/help", headers: {} });
  });
});

describe("the library's requests without a service", () => {
  it.each([
    ["none set", null],
    ["an empty origin", { origin: "", appKey: KEY }],
    ["an origin with a path", { origin: "https://service.test/v1", appKey: KEY }],
    ["an origin with a user part", { origin: "https://me@service.test", appKey: KEY }],
    ["an origin that does not parse", { origin: "service test", appKey: KEY }],
  ])("answers 503 offline with %s, and nothing reaches the network", async (_what, service) => {
    setLibraryService(service);
    const answer = await request("/api/help");
    expect(answer.status).toBe(503);
    expect(await answer.json()).toMatchObject({ reason: "offline" });
    expect(sent).toEqual([]);
  });
});
