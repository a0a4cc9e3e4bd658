import { afterEach, describe, expect, it, vi } from "vitest";

vi.mock("../bridge/transport", () => ({ invoke: vi.fn(async () => null), listen: vi.fn() }));
vi.mock("../cardvault", () => ({ setLibraryService: vi.fn() }));

import { setLibraryService } from "../cardvault";
import { getSettings, updateSettings } from "../settings";
import { startOnlineService, whenServiceRead } from "./onlineService";

const KEY = "cd".repeat(32);
let stop = () => {};

afterEach(() => {
  stop();
  updateSettings((s) => ({ ...s, service: { origin: "", appKey: "" } }));
  vi.mocked(setLibraryService).mockClear();
});

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("startOnlineService", () => {
  it("takes the service the settings file names, even over an older stored record", async () => {
    updateSettings((s) => ({ ...s, service: { origin: "https://old.service.com", appKey: KEY } }));
    stop = startOnlineService(async () => ({ service: { origin: "http://127.0.0.1:8123", appKey: KEY } }));
    expect(setLibraryService).toHaveBeenLastCalledWith({ origin: "https://old.service.com", appKey: KEY });
    await whenServiceRead();
    expect(getSettings().service).toEqual({ origin: "http://127.0.0.1:8123", appKey: KEY });
    expect(setLibraryService).toHaveBeenLastCalledWith({ origin: "http://127.0.0.1:8123", appKey: KEY });
  });

  it.each([
    ["a file without the member goes offline", { appearance: {} }, null],
    ["an origin the shell would refuse goes offline", { service: { origin: "http://evil.com", appKey: KEY } }, null],
  ])("%s", async (_what, file, service) => {
    updateSettings((s) => ({ ...s, service: { origin: "https://service.com", appKey: KEY } }));
    stop = startOnlineService(async () => file);
    await settle();
    expect(setLibraryService).toHaveBeenLastCalledWith(service);
  });

  it("keeps the stored service when there is no file to read", async () => {
    updateSettings((s) => ({ ...s, service: { origin: "https://service.com", appKey: KEY } }));
    stop = startOnlineService(async () => {
      throw "No such file or directory (os error 2)";
    });
    await settle();
    expect(getSettings().service.origin).toBe("https://service.com");
  });

  it("follows a later change of the record and stops when asked", () => {
    stop = startOnlineService(async () => null);
    updateSettings((s) => ({ ...s, service: { origin: "https://service.com", appKey: KEY } }));
    expect(setLibraryService).toHaveBeenLastCalledWith({ origin: "https://service.com", appKey: KEY });
    stop();
    const calls = vi.mocked(setLibraryService).mock.calls.length;
    updateSettings((s) => ({ ...s, service: { origin: "", appKey: "" } }));
    expect(vi.mocked(setLibraryService).mock.calls.length).toBe(calls);
  });
});
