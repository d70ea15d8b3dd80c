// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the reference scheduler, ts-fsrs, makes of the answer histories the
// memory model's test replays. Regenerate both tables with
//
//   cd tests/study/fsrs && npm install --no-save && \
//     node make_reference.mjs > reference.csv && \
//     node make_reference.mjs recall > recall.csv
//
// reference.csv: one row per answer, the card as the answer leaves it.
// recall.csv: the forgetting curve at whole and fractional days.
//
// The program's settings: FSRS-6's default weights, no learning or relearning
// steps, nothing short-term, no fuzz; a right answer is Good, a wrong one
// Again.

import { Rating, createEmptyCard, fsrs, generatorParameters } from 'ts-fsrs';

const f = fsrs(
    generatorParameters({
        enable_short_term: false,
        learning_steps: [],
        relearning_steps: [],
        enable_fuzz: false,
        request_retention: 0.9,
        maximum_interval: 36500,
    }),
);

const minute = 60 * 1000;

// A history: [time, right] pairs, or a function that is given the answer's
// number and the card so far (none before the first) and returns the next
// pair, or nothing when the history ends.
const at = (iso, right) => [new Date(iso), right];
const histories = {
    'first right': [at('2026-03-02T09:17:23.456Z', true)],
    'first wrong': [at('2026-03-02T09:17:23.456Z', false), at('2026-03-03T10:41:05.000Z', true)],
    'wrong then right a minute later': [
        at('2026-03-02T14:03:12.250Z', false),
        at('2026-03-02T14:04:12.250Z', true),
        at('2026-03-03T14:10:00.000Z', true),
        at('2026-03-03T14:11:00.000Z', false),
        at('2026-03-03T14:12:00.000Z', true),
        at('2026-03-03T14:12:30.000Z', true),
    ],
    // After a long absence the model's stability after a miss would exceed
    // the little the item had; a miss keeps it at that.
    'missed again after a long absence': [
        at('2026-03-02T08:00:00.000Z', false),
        at('2026-03-02T08:01:00.000Z', false),
        at('2027-04-06T17:45:00.000Z', false),
        at('2027-04-07T09:00:00.000Z', true),
        at('2028-01-01T12:00:00.000Z', false),
    ],
    'rights the same day': [
        at('2026-03-02T06:00:01.000Z', true),
        at('2026-03-02T06:01:07.000Z', true),
        at('2026-03-02T06:20:00.000Z', true),
        at('2026-03-02T12:45:19.999Z', true),
        at('2026-03-02T23:59:59.999Z', true),
        at('2026-03-05T08:30:00.000Z', true),
        at('2026-03-05T08:31:00.000Z', true),
        at('2026-03-05T21:02:00.000Z', true),
    ],
    // Right a little after every due time, long after the interval has
    // reached its maximum.
    'right at every due time': (n, card) => {
        if (n === 0) return at('2026-03-02T08:00:00.000Z', true);
        if (n < 45) return [new Date(card.due.getTime() + 7 * minute + 11 * 1000), true];
    },
    'long gaps': [
        at('2026-01-10T18:22:00.000Z', true),
        at('2027-02-17T18:22:00.000Z', true), // 400 days after it was due
        at('2027-04-02T07:07:07.007Z', true),
        at('2028-09-30T11:00:00.000Z', false),
        at('2030-01-01T00:00:00.000Z', true),
        at('2031-06-15T16:45:00.000Z', false),
    ],
    'early answers': [
        at('2026-05-01T20:15:00.000Z', true),
        at('2026-05-02T20:15:00.000Z', true),
        at('2026-05-03T08:00:00.000Z', true),
        at('2026-05-04T22:30:00.000Z', true),
        at('2026-05-05T06:10:00.000Z', false),
        at('2026-05-06T06:10:00.000Z', true),
        at('2026-05-07T06:10:00.000Z', true),
    ],
    // Right at twelve due times, then missed at the next, then right again.
    'lapse after a long interval': (n, card) => {
        if (n === 0) return at('2026-02-11T13:37:42.000Z', true);
        const due = new Date(card.due.getTime() + 3 * 60 * minute + 17 * minute);
        if (n < 16) return [due, n !== 12];
    },
    'across midnight': [
        at('2026-03-31T23:58:00.000Z', true),
        at('2026-04-01T00:03:00.000Z', true), // the next day by the calendar
        at('2026-04-01T23:59:30.000Z', false),
        at('2026-04-02T00:01:00.000Z', true),
        at('2026-12-31T23:57:00.000Z', true), // the year turns
        at('2027-01-01T00:02:00.000Z', false),
        at('2027-01-02T00:00:00.000Z', true),
    ],
    'two months of practice': [
        at('2026-06-01T19:05:10.000Z', false),
        at('2026-06-01T19:06:02.000Z', false),
        at('2026-06-01T19:09:47.000Z', true),
        at('2026-06-02T07:44:00.000Z', true),
        at('2026-06-02T21:13:30.000Z', false),
        at('2026-06-03T18:00:00.000Z', true),
        at('2026-06-05T06:55:12.000Z', true),
        at('2026-06-05T06:58:40.000Z', true),
        at('2026-06-08T20:21:00.000Z', true),
        at('2026-06-09T12:00:00.000Z', false),
        at('2026-06-09T12:02:30.000Z', true),
        at('2026-06-10T23:59:00.000Z', true),
        at('2026-06-11T00:01:00.000Z', true),
        at('2026-06-14T09:30:00.000Z', true),
        at('2026-06-15T09:30:00.000Z', false),
        at('2026-06-15T17:45:00.000Z', true),
        at('2026-06-17T08:08:08.000Z', true),
        at('2026-06-20T19:40:00.000Z', true),
        at('2026-06-27T10:15:00.000Z', true),
        at('2026-06-28T10:15:00.000Z', true),
        at('2026-07-03T22:22:22.000Z', false),
        at('2026-07-03T22:25:00.000Z', true),
        at('2026-07-04T06:30:00.000Z', true),
        at('2026-07-06T20:00:00.000Z', true),
        at('2026-07-11T13:14:15.000Z', true),
        at('2026-07-12T13:14:15.000Z', false),
        at('2026-07-16T07:00:00.000Z', true),
        at('2026-07-20T18:18:18.000Z', true),
        at('2026-07-26T09:00:00.000Z', true),
        at('2026-07-31T21:45:00.000Z', true),
    ],
};

function answers() {
    const rows = ['history,answer,time,right,due,stability,difficulty,scheduled_days'];
    for (const [name, history] of Object.entries(histories)) {
        let card = null;
        for (let n = 0; ; ++n) {
            const next = typeof history === 'function' ? history(n, card) : history[n];
            if (!next) break;
            const [time, right] = next;
            card ??= createEmptyCard(time);
            card = f.next(card, time, right ? Rating.Good : Rating.Again).card;
            // String(): the shortest text that reads back as the same double.
            rows.push(
                [
                    name,
                    n,
                    time.toISOString(),
                    right ? 1 : 0,
                    card.due.toISOString(),
                    String(card.stability),
                    String(card.difficulty),
                    card.scheduled_days,
                ].join(','),
            );
        }
    }
    return rows;
}

function recall() {
    const rows = ['elapsed_days,stability,recall'];
    for (const stability of [0.212, 1, 2.3065, 17.5, 365.25, 36500])
        for (const elapsed of [0, 0.25, 1, 2.5, 10, 100, 1000])
            rows.push([elapsed, stability, String(f.forgetting_curve(elapsed, stability))].join(','));
    return rows;
}

console.log((process.argv[2] === 'recall' ? recall() : answers()).join('\n'));
