// What one card is drawn from: the stem, the design, the brand with its
// defaults filled in, the stem's crop and the pictures it shows.

import type { CardArt, LoadedImage, StemRecord, StudioSettings } from "../../stems";

/** The picture a card's backdrop shows, by the design's choice. */
export function backdropSource(stem: StemRecord | null, settings: StudioSettings): string | null {
  if (!stem) return null;
  if (settings.design.backdrop === "location") return stem.locationPhoto;
  if (settings.design.backdrop === "character") return stem.speakerPhoto;
  return null;
}

export function cardArt(
  stem: StemRecord,
  settings: StudioSettings,
  defaults: { title: string; author: string },
  pictures: { backdrop: LoadedImage | null; portrait: LoadedImage | null },
): CardArt {
  const b = settings.brand;
  return {
    stem,
    design: settings.design,
    brand: { title: b.title || defaults.title, author: b.author || defaults.author, handle: b.handle, mark: b.mark },
    crop: settings.crops[`${stem.id}:${settings.design.backdrop}`] ?? { zoom: 1, cx: 0.5, cy: 0.5 },
    backdrop: settings.design.backdrop === "none" ? null : pictures.backdrop,
    portrait: pictures.portrait,
  };
}
