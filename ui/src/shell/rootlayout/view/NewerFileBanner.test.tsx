// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { NewerFileBanner } from "./NewerFileBanner";

const t = testRoot();

function send(detail: unknown) {
  act(() => void window.dispatchEvent(new CustomEvent("qm-newer-file", { detail })));
}

function banner(): HTMLElement | null {
  return t.host.querySelector<HTMLElement>("[data-update-banner]");
}

function draw(openUrl: (url: string) => Promise<boolean> = async () => true, page = "https://service.example/download") {
  act(() => t.root.render(<NewerFileBanner downloadPage={() => page} openUrl={openUrl} />));
}

describe("the newer-file banner", () => {
  it("shows for a newer file with its version, and goes when another project clears it", () => {
    draw();
    expect(banner()).toBeNull();
    send({ savedBy: "1.12.0" });
    expect(banner()!.textContent).toContain(
      "This project was saved by a newer Quillmere (1.12.0). Some of its changes won't show until you update.",
    );
    send(null);
    expect(banner()).toBeNull();
  });

  it("is dismissed by its close button until the next notice", () => {
    draw();
    send({ savedBy: null });
    act(() => t.host.querySelector<HTMLButtonElement>('[aria-label="Dismiss this notice"]')!.click());
    expect(banner()).toBeNull();
    send({ savedBy: null });
    expect(banner()).not.toBeNull();
  });

  it.each([
    ["the browser cannot be asked", async () => false],
    ["the opener throws", async () => Promise.reject(new Error("no handler"))],
  ])("logs when %s", async (_name, openUrl) => {
    const log = vi.spyOn(console, "error").mockImplementation(() => {});
    const open = vi.fn(openUrl);
    draw(open);
    send({ savedBy: "2.0.0" });
    await act(async () => t.host.querySelector<HTMLButtonElement>(".qm-banner-link")!.click());
    expect(open).toHaveBeenCalledWith("https://service.example/download");
    expect(log).toHaveBeenCalledWith("[NewerFileBanner] could not open the download page:", expect.anything());
    log.mockRestore();
  });

  it("offers no link while no download page is known", () => {
    draw(undefined, "");
    send({ savedBy: "2.0.0" });
    expect(banner()).not.toBeNull();
    expect(t.host.querySelector(".qm-banner-link")).toBeNull();
  });
});
