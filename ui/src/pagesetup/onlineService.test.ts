import { afterEach, describe, expect, it, vi } from "vitest";

vi.mock("../bridge/transport", () => ({ invoke: vi.fn(async () => null), listen: vi.fn() }));
const settled = vi.fn();
vi.mock("../cardvault", () => ({ setLibraryService: vi.fn(), awaitLibraryService: vi.fn(() => settled) }));

import { setLibraryService } from "../cardvault";
import { updateSettings } from "../settings";
import { startOnlineService } from "./onlineService";

const KEY = "cd".repeat(32);

afterEach(() => {
  updateSettings((s) => ({ ...s, service: { origin: "", appKey: "" } }));
  vi.mocked(setLibraryService).mockClear();
  settled.mockClear();
});

const noFile = async () => null;
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
const setService = (origin: string, appKey = KEY) => updateSettings((s) => ({ ...s, service: { origin, appKey } }));

describe("startOnlineService", () => {
  it("points the library at the service in the settings and follows its changes until stopped", () => {
    setService("https://service.com");
    const stop = startOnlineService(noFile);
    expect(setLibraryService).toHaveBeenLastCalledWith({ origin: "https://service.com", appKey: KEY });
    setService("http://127.0.0.1:8123");
    expect(setLibraryService).toHaveBeenLastCalledWith({ origin: "http://127.0.0.1:8123", appKey: KEY });
    setService("");
    expect(setLibraryService).toHaveBeenLastCalledWith(null);
    stop();
    setService("https://service.com");
    expect(setLibraryService).toHaveBeenLastCalledWith(null);
  });

  it("leaves the library alone when another setting changes", () => {
    setService("https://service.com");
    const stop = startOnlineService(noFile);
    updateSettings((s) => ({ ...s, general: { spellLang: "en-US" } }));
    expect(setLibraryService).toHaveBeenCalledTimes(1);
    stop();
  });

  it("goes offline for an origin the shell would refuse", () => {
    setService("http://evil.com");
    const stop = startOnlineService(noFile);
    expect(setLibraryService).toHaveBeenLastCalledWith(null);
    stop();
  });

  it("knows the file's service before the record takes it", async () => {
    const stop = startOnlineService(async () => ({ service: { origin: "http://127.0.0.1:8123", appKey: KEY } }));
    expect(setLibraryService).toHaveBeenLastCalledWith(null);
    await settle();
    expect(setLibraryService).toHaveBeenLastCalledWith({ origin: "http://127.0.0.1:8123", appKey: KEY });
    // The store then takes the same member: nothing changes for the library.
    setService("http://127.0.0.1:8123");
    expect(setLibraryService).toHaveBeenCalledTimes(2);
    stop();
  });

  it("lets a change of the record made while the file was read stand", async () => {
    const stop = startOnlineService(async () => ({ service: { origin: "https://stale.service.com", appKey: KEY } }));
    setService("https://service.com");
    await settle();
    expect(setLibraryService).toHaveBeenLastCalledWith({ origin: "https://service.com", appKey: KEY });
    stop();
  });

  it.each([
    ["the file is read", async () => ({ service: { origin: "http://127.0.0.1:8123", appKey: KEY } })],
    ["there is no file", noFile],
    ["the file cannot be read", () => Promise.reject(new Error("unreadable"))],
  ])("tells the packs' launch check the service is known once %s", async (_, readFile) => {
    const stop = startOnlineService(readFile);
    expect(settled).not.toHaveBeenCalled();
    await settle();
    expect(settled).toHaveBeenCalledTimes(1);
    stop();
  });
});
