/*
 * Builds the two help pages of the course part as HelpTopic values, each a title followed by its
 * paragraphs in display order. The texts are fixed Italian strings; nothing here reads files or
 * state, so every call returns the same topic.
 */
#include "courses/CourseHelp.h"

using namespace Qt::StringLiterals;

namespace CourseHelp {

// Six paragraphs. They cover the start screen's Prenotazione lezioni button and its two
// environments, and where the archives live and how to back them up by copying the whole folder.
// They also explain how to create a course, what a GCP file holds, how to open a course from the
// list, and why the trash icon needs care.
HelpTopic catalogue()
{
    // The first string is the title the course header names; the braced list after it holds the
    // paragraphs.
    return {u"Gestione corsi e lezioni"_s, {
        u"Il pulsante Prenotazione lezioni della schermata iniziale conduce a due ambienti "
        u"complementari: il primo serve a creare un nuovo corso per pizzaioli, il secondo ad aprire "
        u"l'archivio di un corso esistente per registrare le prenotazioni dei frequentatori alle sue "
        u"lezioni. Per cominciare occorre premere il pulsante dell'ambiente desiderato."_s,

        u"Tutti i file di archivio si trovano nella cartella di installazione del programma: per fare "
        u"una copia di sicurezza basta copiare l'intera cartella di Lievitora su un qualsiasi supporto "
        u"(un disco esterno, una chiavetta USB) e, per ripristinarla, sovrascrivere la cartella di "
        u"installazione con quella copia."_s,

        u"Per creare un corso si preme Crea nuovo corso, si digita il nome completo del corso nel "
        u"campo di testo della finestra che si apre e si conferma con il pulsante in basso."_s,

        u"La creazione di un corso genera nella cartella del programma un file di archivio con "
        u"estensione GCP. Ogni archivio può contenere un numero qualsiasi di schede, ciascuna dedicata "
        u"a una lezione e ai suoi partecipanti. Conviene assegnare ai corsi nomi completi, con parole "
        u"chiave (per esempio livello base o livello avanzato)."_s,

        u"Dopo aver digitato il nome si conferma con Applica e chiudi: il programma torna alla "
        u"schermata iniziale, dove Prenotazione lezioni e poi Apri corso esistente mostrano l'elenco "
        u"di tutti i corsi creati. Si fa clic sul nome del corso e si preme Apri archivio."_s,

        u"L'icona del cestino elimina il corso selezionato. Va usata con molta attenzione, perché un "
        u"archivio eliminato non può essere recuperato."_s,
    }};
}

// Ten paragraphs on the lesson workspace. They describe what the agenda records, and New and Save
// with the required fields. They explain importing participants from the enrolment archive through
// the red arrow, the data of a lesson, Duplicate, Find with combined filters, and updating a
// lesson. The last ones cover the Confermata box with its listing, preview and printing, and the
// Excel export that leaves out the participants' names.
HelpTopic lessons()
{
    // Paragraphs are single strings without line breaks; laying them out into lines is left to
    // whatever shows the topic.
    return {u"App Prenotazione Lezioni"_s, {
        u"L'app è un'agenda che tiene traccia di ogni lezione di ciascun corso e registra le "
        u"prenotazioni dei frequentatori quando contattano la scuola per confermare la propria "
        u"partecipazione."_s,

        u"Per inserire una nuova lezione si preme Nuovo (il foglio bianco), si compilano i campi e si "
        u"preme Salva (il dischetto). Il tipo di lezione, la data e il nome dell'istruttore sono "
        u"obbligatori."_s,

        u"L'elenco dei partecipanti si compila più in fretta importando i nomi dall'archivio degli "
        u"iscritti: si fa clic sulla freccia rossa e si sceglie il nome nella finestra di ricerca che "
        u"si apre."_s,

        u"I dati di una lezione sono il tipo (per esempio storia e cultura della pizza, scelta degli "
        u"ingredienti di base, tecniche di impasto, stesura e formatura, forno e cottura, norme "
        u"igienico-sanitarie, apertura e gestione di una pizzeria), la data, l'ora di inizio e di "
        u"fine, l'istruttore, i partecipanti (aggiornati ogni volta che un frequentatore conferma), il "
        u"totale dei presenti, la location (per esempio l'aula o il laboratorio della scuola) e "
        u"un'eventuale nota."_s,

        u"Duplica (i due fogli bianchi) crea una nuova lezione che condivide gran parte dei dati con "
        u"una già archiviata: la si richiama, si preme Duplica, si inserisce la nuova data, si cambia "
        u"quanto serve e si preme Salva."_s,

        u"Trova cerca fra tutte le lezioni del corso, anche con più filtri insieme (tutte le lezioni "
        u"frequentate da un certo iscritto, quelle di un istruttore, quelle con una certa parola nelle "
        u"note) e richiama una lezione con un doppio clic."_s,

        u"Per aggiornare i partecipanti o qualsiasi altro dato si richiama la lezione con le frecce di "
        u"scorrimento o con la ricerca, si modificano i campi e si preme Salva."_s,

        u"La casella Confermata indica che la lezione è confermata, per esempio quando si è raggiunto "
        u"il numero minimo di partecipanti; il pulsante con il segno di spunta elenca e stampa tutte "
        u"le lezioni non ancora confermate."_s,

        u"Appositi pulsanti mostrano l'anteprima della scheda della lezione sullo schermo e la stampano "
        u"su carta."_s,

        u"Le lezioni del corso si possono esportare in un foglio di Excel, per condividerle con chi non "
        u"dispone del programma: l'esportazione comprende tutti i dati di ogni lezione tranne i nomi "
        u"dei partecipanti."_s,
    }};
}

} // namespace CourseHelp
