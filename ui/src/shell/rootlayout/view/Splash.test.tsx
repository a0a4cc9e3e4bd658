// @vitest-environment jsdom
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { Splash, SPLASH_FADE_AT_MS, SPLASH_GONE_AT_MS } from "./Splash";

const t = testRoot();

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

function phase(): string | null {
  return t.host.querySelector(".qr-splash")?.getAttribute("data-splash") ?? null;
}

describe("the splash", () => {
  it("shows, fades from two seconds and is gone after the fade", () => {
    act(() => t.root.render(<Splash />));
    expect(phase()).toBe("shown");
    act(() => void vi.advanceTimersByTime(SPLASH_FADE_AT_MS - 1));
    expect(phase()).toBe("shown");
    act(() => void vi.advanceTimersByTime(1));
    expect(phase()).toBe("fading");
    act(() => void vi.advanceTimersByTime(SPLASH_GONE_AT_MS - SPLASH_FADE_AT_MS));
    expect(phase()).toBeNull();
  });

  it("never shows in a window that skips it", () => {
    act(() => t.root.render(<Splash skip />));
    expect(phase()).toBeNull();
  });
});
