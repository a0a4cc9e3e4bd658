// Two passes over the layers' SVG text: the animated lines are lifted out to
// their own layer, and faded faces lose their strokes so no seams show.

const LIVE = /<(?:polyline|path)\b(?:(?!\/>)[\s\S])*?animation:(?:flow|flash)(?:(?!\/>)[\s\S])*?\/>/g;

/** Every polyline or path whose text carries "animation:flow" or "animation:flash", moved out in order. */
export function liftLiveLines(svg: string): { still: string; live: string } {
  const lifted: string[] = [];
  const still = svg.replace(LIVE, (m) => {
    lifted.push(m);
    return "";
  });
  return { still, live: lifted.join("") };
}

const POLYGON = /<polygon\b[^>]*>/g;
const FADED = /\sopacity="0\.\d+"/;
const STROKES = /\s(?:stroke|stroke-width)="[^"]*"/g;

/** Polygons with an opacity below 1 lose their stroke and stroke width. */
export function stripSeams(svg: string): string {
  return svg.replace(POLYGON, (tag) => (FADED.test(tag) ? tag.replace(STROKES, "") : tag));
}
