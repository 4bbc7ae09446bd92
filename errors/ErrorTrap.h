#pragma once

#include "errors/ErrorHandler.h"
#include "platform/RuntimeError.h"

#include <QString>

#include <new>
#include <utility>

// The error trap of a procedure: each step of the procedure runs through step(). A run-time
// error in a step goes to HandleError under the procedure's name; Retry runs the same step
// again, Ignore makes step() answer false and the procedure must leave at once.
class ErrorTrap {
public:
    explicit ErrorTrap(QString procedure) : mProcedure(std::move(procedure)) {}

    template <typename Step>
    [[nodiscard]] bool step(Step&& body) {
        for (;;) {
            long number = 0;
            QString description;
            try {
                body();
                return true;
            } catch (const RuntimeError& error) {
                number = error.number();
                description = error.description();
            } catch (const std::bad_alloc&) {
                number = RuntimeErrors::OutOfMemory;
                description = RuntimeErrors::standardDescription(number);
            }
            if (!modUtility::HandleError(number, description, mProcedure)) {
                return false;
            }
        }
    }

    const QString& procedure() const { return mProcedure; }

private:
    QString mProcedure;
};
