import { actCount, type TemplateSheet } from "../model/templateSheet";
import { genreChipStyle, tileBackground } from "../model/genres";
import { GuideWave } from "./GuideWave";

/** The hover handlers a tile hands its preview. */
export interface TileHover {
  enter(sheet: TemplateSheet, el: HTMLElement): void;
  leave(): void;
}

/** A structure or trope tile: the wave, the name, the counts and the description. */
export function SheetTile({ sheet, onChoose, hover }: { sheet: TemplateSheet; onChoose(s: TemplateSheet): void; hover: TileHover }) {
  return (
    <button
      type="button"
      className="qm-tpl-tile"
      data-template={sheet.name}
      onMouseEnter={(e) => hover.enter(sheet, e.currentTarget)}
      onMouseLeave={hover.leave}
      onMouseDown={hover.leave}
      onClick={() => onChoose(sheet)}
    >
      <GuideWave values={sheet.guideWave} />
      <span className="qm-tpl-tile-name">{sheet.name}</span>
      <span className="qm-tpl-tile-count">
        {sheet.slots} beats · {actCount(sheet)} acts
      </span>
      {sheet.description ? <span className="qm-tpl-tile-desc">{sheet.description}</span> : null}
    </button>
  );
}

/** A stack-template tile: the name, the beat count and the first two genre chips. */
export function StackTile({
  sheet,
  genre,
  onChoose,
  hover,
}: {
  sheet: TemplateSheet;
  genre: string | null;
  onChoose(s: TemplateSheet): void;
  hover: TileHover;
}) {
  const more = sheet.genres.length - 2;
  return (
    <button
      type="button"
      className="qm-tpl-tile qm-tpl-stack-tile"
      data-template={sheet.name}
      style={{ background: tileBackground(sheet.genres, genre) }}
      onMouseEnter={(e) => hover.enter(sheet, e.currentTarget)}
      onMouseLeave={hover.leave}
      onMouseDown={hover.leave}
      onClick={() => onChoose(sheet)}
    >
      <span className="qm-tpl-tile-name qm-tpl-clamp3">{sheet.name}</span>
      <span className="qm-tpl-tile-count">{sheet.slots} beats</span>
      <span className="qm-tpl-chips">
        {sheet.genres.slice(0, 2).map((g) => (
          <span key={g} className="qm-tpl-chip" style={genreChipStyle(g)}>
            {g}
          </span>
        ))}
        {more > 0 ? <span className="qm-tpl-chip-more">+{more}</span> : null}
      </span>
    </button>
  );
}
