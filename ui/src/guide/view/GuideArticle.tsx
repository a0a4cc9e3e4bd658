// One guide as an article: its title, summary, example and intro, the
// numbered steps with their pictures, and the guide after it.

import { iconsOfGuide, nextGuideOf, stepPicturePath, type Guide, type GuideGroup } from "../model";
import { MarkedText } from "./MarkedText";
import { StepPicture } from "./StepPicture";

/** Props of `GuideArticle`. */
export interface GuideArticleProps {
  groups: readonly GuideGroup[];
  guide: Guide;
  /** The step shown highlighted, if any. */
  highlighted: string | null;
  onChoose(guideId: string): void;
}

/** The article of a guide. */
export function GuideArticle({ groups, guide, highlighted, onChoose }: GuideArticleProps) {
  const icons = iconsOfGuide(guide.icons);
  const next = nextGuideOf(groups, guide.id);
  return (
    <article className="qm-guide-article" aria-labelledby="qm-guide-article-title">
      <h1 id="qm-guide-article-title" className="qm-guide-title">
        {guide.title}
      </h1>
      <p className="qm-guide-summary">
        <MarkedText text={guide.summary} icons={icons} />
      </p>
      <p className="qm-guide-example">
        <MarkedText text={guide.example} icons={icons} />
      </p>
      {guide.intro ? (
        <p className="qm-guide-intro">
          <MarkedText text={guide.intro} icons={icons} />
        </p>
      ) : null}
      <ol className="qm-guide-steps">
        {guide.steps.map((step, i) => {
          const picture = step.noPicture ? null : stepPicturePath(guide.id, step.id);
          const beside = Boolean(step.beside && picture);
          return (
            <li
              key={step.id}
              id={`step-${step.id}`}
              data-step={step.id}
              className={`qm-guide-step${beside ? " is-beside" : ""}${highlighted === step.id ? " is-highlighted" : ""}`}
            >
              <span className="qm-guide-step-number" aria-hidden="true">
                {i + 1}
              </span>
              <div className="qm-guide-step-body">
                {beside && picture ? <StepPicture src={picture} beside /> : null}
                <p className="qm-guide-step-text">
                  <MarkedText text={step.text} icons={icons} />
                </p>
                {!beside && picture ? <StepPicture src={picture} beside={false} /> : null}
              </div>
            </li>
          );
        })}
      </ol>
      {next ? (
        <button type="button" className="qm-guide-next" onClick={() => onChoose(next.guide.id)}>
          <span className="qm-guide-next-heading">{next.heading}</span>
          <span className="qm-guide-next-title">{next.guide.title} →</span>
          <span className="qm-guide-next-summary">
            <MarkedText text={next.guide.summary} icons={iconsOfGuide(next.guide.icons)} />
          </span>
        </button>
      ) : null}
    </article>
  );
}
