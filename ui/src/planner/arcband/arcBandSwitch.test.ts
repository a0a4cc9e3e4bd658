import { describe, expect, it, vi } from "vitest";
import { MemoryStorage } from "../../kit/storage";
import { ARC_BAND_KEY, ArcBandSwitch } from "./arcBandSwitch";

describe("the arc band switch", () => {
  it.each<[string | null, boolean]>([
    [null, true],
    ["1", true],
    ["0", false],
    ["off", true],
  ])("stored %j reads as shown %s", (stored, shown) => {
    const storage = new MemoryStorage();
    if (stored !== null) storage.setItem(ARC_BAND_KEY, stored);
    expect(new ArcBandSwitch(storage).isShown()).toBe(shown);
  });

  it("reads the storage once, then writes each change and tells its listeners", () => {
    const storage = new MemoryStorage();
    const sw = new ArcBandSwitch(storage);
    const heard = vi.fn();
    sw.subscribe(heard);
    expect(sw.isShown()).toBe(true);
    storage.setItem(ARC_BAND_KEY, "0");
    expect(sw.isShown()).toBe(true);
    sw.toggle();
    expect([sw.isShown(), storage.getItem(ARC_BAND_KEY)]).toEqual([false, "0"]);
    sw.toggle();
    expect([sw.isShown(), storage.getItem(ARC_BAND_KEY)]).toEqual([true, "1"]);
    sw.set(true);
    expect(heard).toHaveBeenCalledTimes(2);
  });

  it("keeps working without a storage that accepts writes", () => {
    const sw = new ArcBandSwitch(new MemoryStorage(0));
    sw.toggle();
    expect(sw.isShown()).toBe(false);
    expect(new ArcBandSwitch(null).isShown()).toBe(true);
  });
});
