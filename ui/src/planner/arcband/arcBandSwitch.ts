// Whether the Chapters view shows the arc band: on unless "0" is stored,
// read from browser storage the first time the page asks and written on
// every change. The View menu's check mark follows it (useArcBandMenu).

import { pageStorage, type KeyValueStorage } from "../../kit/storage";

export const ARC_BAND_KEY = "qm-arc-band-v1";

/** The switch over one storage. */
export class ArcBandSwitch {
  private shown: boolean | null = null;
  private readonly listeners = new Set<() => void>();

  constructor(private readonly storage: KeyValueStorage | null) {}

  /** True while the band is shown. */
  readonly isShown = (): boolean => {
    if (this.shown === null) this.shown = this.read();
    return this.shown;
  };

  set(shown: boolean): void {
    if (this.isShown() === shown) return;
    this.shown = shown;
    try {
      this.storage?.setItem(ARC_BAND_KEY, shown ? "1" : "0");
    } catch {
      // A full or refused storage keeps the switch for this run only.
    }
    for (const fn of [...this.listeners]) fn();
  }

  toggle(): void {
    this.set(!this.isShown());
  }

  readonly subscribe = (fn: () => void): (() => void) => {
    this.listeners.add(fn);
    return () => this.listeners.delete(fn);
  };

  private read(): boolean {
    try {
      return this.storage?.getItem(ARC_BAND_KEY) !== "0";
    } catch {
      return true;
    }
  }
}

let page: ArcBandSwitch | null = null;

/** The page's switch, over its browser storage. */
export function arcBandSwitch(): ArcBandSwitch {
  page ??= new ArcBandSwitch(pageStorage());
  return page;
}

/** View ▸ Show Chapter Arc Band: hides a shown band, shows a hidden one. */
export function toggleArcBand(): void {
  arcBandSwitch().toggle();
}
