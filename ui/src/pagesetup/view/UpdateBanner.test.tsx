// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../../bridge/transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { invoke } from "../../bridge/transport";
import { createFakeShell, type FakeShell } from "../../bridge/fakeShell";
import { updateSettings } from "../../settings";
import { fetchUpdateOffer, PAGE_QUIT_DEPS, quitAndDownload, type QuitDeps } from "../releaseNotice";
import type { UpdateOffer } from "../model/updateOffer";
import { UpdateBanner } from "./UpdateBanner";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const ORIGIN = "https://service.com";

// A notice here is Base64 of {signer, notice}; the fake shell trusts only "release", like the shell's one key.
function signed(notice: Record<string, unknown>, signer = "release") {
  return { notice: { payload: btoa(JSON.stringify({ signer, notice })), sig: btoa("sig") } };
}

let shell: FakeShell;
let reply: unknown;
let asked: string[];
let root: Root | null = null;
let host: HTMLElement;

beforeEach(() => {
  shell = createFakeShell();
  shell.commands.set("verify_release_notice", (a) => {
    const { signer, notice } = JSON.parse(atob(String(a.payloadB64))) as { signer: string; notice: unknown };
    if (signer !== "release") throw "signature does not match any trusted key";
    return notice;
  });
  vi.mocked(invoke).mockImplementation(shell.invoke);
  asked = [];
  reply = null;
  vi.stubGlobal(
    "fetch",
    vi.fn(async (url: string) => {
      asked.push(url);
      return new Response(JSON.stringify(reply), { status: reply === null ? 404 : 200 });
    }),
  );
  updateSettings((s) => ({ ...s, service: { origin: ORIGIN, appKey: "ab".repeat(32) } }));
  host = document.createElement("div");
  document.body.appendChild(host);
});

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  host.remove();
  updateSettings((s) => ({ ...s, service: { origin: "", appKey: "" } }));
  vi.unstubAllGlobals();
});

// The page's own banner keeps one answer per origin for the page's life; each case here asks afresh.
async function mount(props: Parameters<typeof UpdateBanner>[0] = {}) {
  root = createRoot(host);
  await act(async () => root!.render(<UpdateBanner findOffer={(origin) => fetchUpdateOffer(origin)} {...props} />));
  // The notice is fetched, read and checked over a few turns.
  for (let i = 0; i < 5; i++) await act(async () => await Promise.resolve());
}

describe("the update banner against version 1.11.7", () => {
  it.each([
    ["the running version", "1.11.7", null],
    ["a patch ahead: the bar", "1.11.8", "bar"],
    ["two patches ahead: the overlay", "1.11.9", "overlay"],
    ["a minor ahead: the overlay", "1.12.0", "overlay"],
  ])("%s", async (_what, version, shown) => {
    reply = signed({ version, downloadUrl: "https://get.service.com/q.tar.gz", updateSig: null });
    await mount();
    expect(asked).toEqual([`${ORIGIN}/api/version`]);
    expect(host.querySelector("[data-update-banner]") !== null).toBe(shown === "bar");
    expect(host.querySelector(".qm-update-overlay") !== null).toBe(shown === "overlay");
  });

  it("offers the download in the bar's words and hides the bar when dismissed", async () => {
    reply = signed({ version: "1.11.8", downloadUrl: "https://get.service.com/q.tar.gz", updateSig: "abc" });
    await mount();
    const bar = host.querySelector("[data-update-banner]")!;
    expect(bar.textContent).toContain("Quillmere 1.11.8 is available.");
    expect(bar.textContent).toContain("You're on 1.11.7.");
    // No installer in place here: even with an update signature only the download is offered.
    expect([...bar.querySelectorAll("button")].map((b) => b.textContent)).toEqual(["Quit & download the latest version →", "✕"]);
    act(() => (bar.querySelector('[aria-label="Dismiss update notice"]') as HTMLButtonElement).click());
    expect(host.innerHTML).toBe("");
  });

  it("shows the overlay's texts, with no way to dismiss it", async () => {
    reply = signed({ version: "1.12.0", downloadUrl: "", updateSig: null });
    await mount();
    const card = host.querySelector(".qm-update-overlay")!;
    expect(card.querySelector("h2")!.textContent).toBe("Update Required");
    expect(card.textContent).toContain(
      "Quillmere 1.12.0 is now available. Your current version (1.11.7) is no longer supported. Please download the latest version to continue.",
    );
    expect([...card.querySelectorAll("button")].map((b) => b.textContent)).toEqual(["Quit & Download 1.12.0 →"]);
    // The page under it cannot be reached by the keyboard.
    expect(document.activeElement).toBe(card.querySelector("button"));
    const tab = new KeyboardEvent("keydown", { key: "Tab", bubbles: true, cancelable: true });
    act(() => void card.querySelector("button")!.dispatchEvent(tab));
    expect(tab.defaultPrevented).toBe(true);
    expect(card.textContent).toContain("Your stories are saved and will be waiting for you.");
  });

  it.each([
    ["signed by an unknown key", () => signed({ version: "9.0.0", downloadUrl: "https://service.com/x", updateSig: null }, "stranger")],
    ["without a notice", () => ({ version: "9.0.0" })],
    ["with a notice that is not two texts", () => ({ notice: { payload: 1, sig: null } })],
    ["that is not JSON", () => "<html>"],
    ["that fails", () => null],
  ])("shows nothing for a reply %s", async (_what, make) => {
    reply = make();
    await mount();
    expect(host.innerHTML).toBe("");
  });

  it("asks nothing while no service is set, and asks once the settings name one", async () => {
    updateSettings((s) => ({ ...s, service: { origin: "", appKey: "" } }));
    reply = signed({ version: "1.11.8", downloadUrl: "https://service.com/x", updateSig: null });
    await mount();
    expect(asked).toEqual([]);
    expect(host.innerHTML).toBe("");
    await act(async () => void updateSettings((s) => ({ ...s, service: { origin: ORIGIN, appKey: "" } })));
    for (let i = 0; i < 5; i++) await act(async () => await Promise.resolve());
    expect(asked).toEqual([`${ORIGIN}/api/version`]);
    expect(host.querySelector("[data-update-banner]")).not.toBeNull();
  });

  it("downloads once from its button while the link is opening", async () => {
    reply = signed({ version: "1.12.0", downloadUrl: "https://service.com/x", updateSig: null });
    let finish = () => {};
    const download = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    await mount({ download });
    const button = host.querySelector("button")!;
    act(() => button.click());
    expect(button.disabled).toBe(true);
    act(() => button.click());
    expect(download).toHaveBeenCalledTimes(1);
    expect(download).toHaveBeenCalledWith({ version: "1.12.0", downloadLink: "https://service.com/x", required: true });
    await act(async () => finish());
    expect(button.disabled).toBe(false);
  });
});

describe("the notice's request", () => {
  it("goes to the absolute address with no application key", async () => {
    reply = signed({ version: "1.11.8", downloadUrl: "https://service.com/x", updateSig: null });
    const seen: [string, RequestInit | undefined][] = [];
    vi.stubGlobal(
      "fetch",
      vi.fn(async (url: string, init?: RequestInit) => {
        seen.push([url, init]);
        return new Response(JSON.stringify(reply));
      }),
    );
    expect(await fetchUpdateOffer(ORIGIN)).toEqual({ version: "1.11.8", downloadLink: "https://service.com/x", required: false });
    expect(seen).toHaveLength(1);
    expect(seen[0][0]).toBe(`${ORIGIN}/api/version`);
    expect(JSON.stringify(seen[0][1] ?? {})).not.toContain("x-qr-app-key");
  });
});

describe("quitAndDownload", () => {
  const offer = (downloadLink: string): UpdateOffer => ({ version: "1.12.0", downloadLink, required: true });

  function deps(opens = true) {
    const done: string[] = [];
    const d: QuitDeps = {
      openUrl: async (url) => {
        done.push(`open ${url}`);
        return opens;
      },
      closeMain: async () => done.push("close main"),
      wait: async (ms) => void done.push(`wait ${ms}`),
    };
    return { d, done };
  }

  it.each([
    ["a trusted link opens as it is", "https://get.service.com/q.tar.gz", "open https://get.service.com/q.tar.gz"],
    ["a look-alike host opens the download page instead", "https://evilservice.com/q.tar.gz", "open https://service.com/download"],
    ["plain http opens the download page instead", "http://service.com/q.tar.gz", "open https://service.com/download"],
  ])("%s, then the main window closes", async (_what, link, opened) => {
    const { d, done } = deps();
    expect(await quitAndDownload(offer(link), ORIGIN, d)).toBe(true);
    expect(done).toEqual([opened, "wait 600", "close main"]);
  });

  it("closes nothing when the browser could not be asked", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { d, done } = deps(false);
    expect(await quitAndDownload(offer("https://service.com/x"), ORIGIN, d)).toBe(false);
    expect(done).toEqual(["open https://service.com/x"]);
    expect(console.error).toHaveBeenCalledWith("[UpdateBanner] could not open the download link:", "https://service.com/x");
  });

  it("closes the main window through the shell's close operation", async () => {
    const calls: string[] = [];
    shell.commands.set("plugin:opener|open_url", (a) => void calls.push(`open ${String(a.url)}`));
    shell.commands.set("plugin:window|close", (a) => void calls.push(`close ${String(a.label)}`));
    await quitAndDownload(offer("https://service.com/x"), ORIGIN, { ...PAGE_QUIT_DEPS, wait: async () => {} });
    expect(calls).toEqual(["open https://service.com/x", "close main"]);
  });
});
