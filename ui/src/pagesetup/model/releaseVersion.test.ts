import { describe, expect, it } from "vitest";
import { isNewerVersion, isRequiredUpdate } from "./releaseVersion";
import { updateOfferFor } from "./updateOffer";

describe("the version rule against 1.11.7", () => {
  it.each([
    ["1.11.7", false, false],
    ["1.11.6", false, false],
    ["1.10.99", false, false],
    ["1.11.8", true, false],
    ["1.11.9", true, true],
    ["1.12.0", true, true],
    ["2.0.0", true, true],
    ["1.11.10", true, true],
    ["1.11", false, false], // a missing part counts as 0
    ["1.12", true, true],
    ["0.99.99", false, false],
  ])("%s: newer %s, required %s", (candidate, newer, required) => {
    expect(isNewerVersion(candidate, "1.11.7")).toBe(newer);
    expect(isRequiredUpdate(candidate, "1.11.7")).toBe(required);
  });

  it("compares the parts as numbers, not as text", () => {
    expect(isNewerVersion("1.11.10", "1.11.9")).toBe(true);
    expect(isNewerVersion("1.9.0", "1.11.0")).toBe(false);
  });
});

describe("updateOfferFor", () => {
  const PAGE = "https://service.com/download";

  it.each([
    ["no offer for the running version", { version: "1.11.7", downloadUrl: "https://service.com/a" }, null],
    [
      "an optional offer",
      { version: "1.11.8", downloadUrl: "https://service.com/a" },
      { version: "1.11.8", downloadLink: "https://service.com/a", required: false },
    ],
    [
      "a required offer",
      { version: "1.12.0", downloadUrl: "https://service.com/a" },
      { version: "1.12.0", downloadLink: "https://service.com/a", required: true },
    ],
    [
      "the download page for an empty address",
      { version: "1.11.8", downloadUrl: "" },
      { version: "1.11.8", downloadLink: PAGE, required: false },
    ],
  ])("%s", (_what, notice, offer) => {
    expect(updateOfferFor(notice, "1.11.7", PAGE)).toEqual(offer);
  });

  it("offers nothing when there is nowhere to download from", () => {
    expect(updateOfferFor({ version: "1.12.0", downloadUrl: "" }, "1.11.7", "")).toBeNull();
  });
});
