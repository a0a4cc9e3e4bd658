// The Welcome screen's "Story Examples": one wide card per example that
// ships, with its picture, counts and what it shows. The examples' chunk is
// read when the screen first shows the catalogue.

import { useEffect, useState } from "react";
import { exampleCounts, shownCatalogue, type StoryExampleCard } from "../model/catalogue";
import { STORY_EXAMPLE_CARDS } from "../model/exampleCards";
import { loadStoryExamples } from "../loadStoryExamples";
import { examplePicture, type StoryExample } from "../model/storyExample";
import "./exampleCatalogue.css";

/** Props of `ExampleCatalogue`. */
export interface ExampleCatalogueProps {
  onOpen(title: string): void;
  /** The examples, when already built (tests); else they are loaded. */
  examples?: readonly StoryExample[];
}

/** The catalogue of Story Examples; nothing while none has loaded. */
export function ExampleCatalogue({ onOpen, examples: given }: ExampleCatalogueProps) {
  const [examples, setExamples] = useState<readonly StoryExample[] | null>(given ?? null);
  const [failed, setFailed] = useState<string | null>(null);
  useEffect(() => {
    if (given) return;
    let live = true;
    loadStoryExamples().then(
      (list) => live && setExamples(list),
      (e: unknown) => live && setFailed(e instanceof Error ? e.message : String(e)),
    );
    return () => {
      live = false;
    };
  }, [given]);

  if (failed) return <p className="qm-examples-failed">The Story Examples could not be loaded: {failed}</p>;
  if (!examples) return null;
  const entries = shownCatalogue(STORY_EXAMPLE_CARDS, examples);
  if (entries.length === 0) return null;
  return (
    <section className="qm-examples" aria-labelledby="qm-examples-heading" data-story-examples="">
      <h2 id="qm-examples-heading" className="qm-welcome-subheading">
        Story Examples
      </h2>
      {entries.map(({ card, example }) => (
        <ExampleCard key={card.title} card={card} counts={exampleCounts(example)} onOpen={() => onOpen(card.title)} />
      ))}
    </section>
  );
}

interface ExampleCardProps {
  card: StoryExampleCard;
  counts: readonly string[];
  onOpen(): void;
}

function ExampleCard({ card, counts, onOpen }: ExampleCardProps) {
  return (
    <article className="qm-example" onClick={onOpen} data-example={card.title}>
      <img className="qm-example-image" src={examplePicture(card.image)} alt="" />
      <div className="qm-example-body">
        <p className="qm-example-form">Story Example · {card.form}</p>
        <h3 className="qm-example-title">{card.title}</h3>
        <p className="qm-example-byline">{card.byline}</p>
        <p className="qm-example-counts">
          {counts.map((c) => (
            <span key={c}>{c}</span>
          ))}
        </p>
        <p className="qm-example-lead">{card.lead}</p>
        <h4 className="qm-example-explore-heading">What you can explore</h4>
        <dl className="qm-example-explore">
          {card.explore.map((e) => (
            <div key={e.heading}>
              <dt>{e.heading}</dt>
              <dd>{e.body}</dd>
            </div>
          ))}
        </dl>
        <div className="qm-example-foot">
          <span className="qm-example-footer">{card.footer}</span>
          <button
            type="button"
            className="qm-example-open"
            onClick={(e) => {
              e.stopPropagation();
              onOpen();
            }}
          >
            {card.openLabel} →
          </button>
        </div>
      </div>
    </article>
  );
}
